/*
 * Sets the game up on the test assets and a temporary data folder, drives it frame by frame, and
 * reads back what is on screen or on disk. Installation waits for the first open, so a test can
 * change setup until then.
 */
#include "support/game_test.hpp"

#include "engine/inspect.hpp"
#include "engine/log.hpp"
#include "save/save_format.hpp"

namespace velarion {

// Starting from the current count leaves out errors logged by earlier tests in the same program.
GameTest::GameTest() : errorsSeen_(log::errorCount()) {
    log::setThreshold(log::Level::warning);
    setup.assetFolder = VELARION_TEST_ASSETS;
    setup.dataFolder = dataFolder.path();
    setup.settings = loadSettings(setup.assetFolder / "config.json", std::nullopt);
}

GameTest::~GameTest() {
    EXPECT_EQ(takeErrors(), 0) << "errors were logged";
}

void GameTest::open(const std::string& sceneName) {
    // The flag is set before installGame runs, so later calls skip it even if the first one threw.
    if (!std::exchange(installed_, true)) installGame(game, setup);
    game.open(sceneName);
}

void GameTest::open(const std::string& sceneName, Engine::SceneBuilder builder) {
    if (!std::exchange(installed_, true)) installGame(game, setup);
    game.addScene(sceneName, std::move(builder));
    game.open(sceneName);
}

void GameTest::step(int frames) {
    for (int i = 0; i < frames; ++i) game.step();
}

bool GameTest::stepUntil(const std::function<bool()>& condition, int limit) {
    // The condition is checked before each frame, so one that already holds costs none. It is
    // called once more after the loop and must bear being repeated.
    for (int i = 0; i < limit && !condition(); ++i) game.step();
    return condition();
}

void GameTest::click(std::string_view handler) {
    if (!hand.click(handler))
        throw std::runtime_error(fmt::format("no button for {} can be reached", handler));
}

bool GameTest::canClick(std::string_view handler) const {
    return findButton(scene(), handler).has_value();
}

std::vector<std::string> GameTest::texts() const {
    return visibleTexts(scene());
}

void GameTest::store(const Data& data) const {
    replaceFile(dataFolder.path() / "data.cry", encodeSave(data));
}

Data GameTest::stored() const {
    // A missing or undecodable save throws here instead of passing as default data.
    return decodeSave(readSmallFile(dataFolder.path() / "data.cry").value()).value();
}

int GameTest::takeErrors() {
    // Moves the mark: when the log goes from 3 errors to 5, this returns 2, and the next call
    // returns 0.
    const int before = std::exchange(errorsSeen_, log::errorCount());
    return errorsSeen_ - before;
}

}  // namespace velarion
