/*
 * Runs the menu against a games platform that only writes the calls it gets into one list, so the
 * tests can check both which calls are made and in what order. Questions such as activated and
 * signedIn are answered without an entry in the list. The answer to a sign-in is held until a test
 * passes it on, while playerIsIn separately decides what signedIn says.
 */
#include "services/play_games.hpp"

#include <fmt/core.h>

#include "support/menu_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordingPlatform : public GamesPlatform {
public:
    void initialise() override { calls.emplace_back("initialise"); }
    void enableDebugLog() override { calls.emplace_back("debug log"); }
    void activate() override {
        calls.emplace_back("activate");
        activated_ = true;
    }
    bool activated() const override { return activated_; }
    void signIn(std::function<void(bool)> done) override {
        calls.emplace_back("sign in");
        answerSignIn = std::move(done);
    }
    bool signedIn() const override { return playerIsIn; }
    void reportScore(std::int64_t score, const std::string& leaderboard) override {
        calls.push_back(fmt::format("{} {}", leaderboard, score));
    }
    void reportProgress(const std::string& achievement, double percent) override {
        calls.push_back(fmt::format("{} {}%", achievement, percent));
    }
    void showLeaderboard() override { calls.emplace_back("leaderboard"); }
    void showAchievements() override { calls.emplace_back("achievements"); }

    bool playerIsIn = true;
    std::function<void(bool)> answerSignIn;
    std::vector<std::string> calls;

private:
    bool activated_ = false;
};

class GameServices : public MenuTest {
protected:
    void useEveryButton() { go({"ShowLeaderboard", "ShowAchievements", "playBtn", "EuropePlayBTN"}); }

    // replaceService opens another scene first, which installs the game, so this platform takes
    // the place of the game's own before any test opens the menu.
    RecordingPlatform& platform = replaceService<RecordingPlatform>();
};

TEST_F(GameServices, ActivatesOnceSignsInAtEveryEntryAndReportsARisenBestScore) {
    // The first entry reports nothing, since the best map score equals the stored 30. On the
    // second, Asia's 45 exceeds it and is reported once, however many frames follow.
    openMenu({.BSeurope = 30, .bestScore = 30});
    openMenu({.BSeurope = 30, .BSasia = 45, .bestScore = 30});
    step(5);
    EXPECT_THAT(platform.calls,
                ElementsAre("initialise", "debug log", "activate", "sign in", "sign in", "best-score 45"));
}

TEST_F(GameServices, SignedInTheButtonsReachThePlatform) {
    openMenu();
    // Drops the calls made on entry; the score of 0 in the list below is reported during the
    // frames that the buttons take.
    platform.calls.clear();
    useEveryButton();
    EXPECT_THAT(platform.calls,
                ElementsAre("best-score 0", "leaderboard", "achievements", "flew-europe 100%"));
}

TEST_F(GameServices, AfterAFailedSignInTheMenuWorksAndReportsNothing) {
    // Set before the menu opens, because the platform otherwise says from the start that the
    // player is signed in.
    platform.playerIsIn = false;
    openMenu({.BSeurope = 30});
    EXPECT_EQ(platform.calls.back(), "sign in");
    // answerSignIn is empty until signIn has been called, and calling an empty function throws, so
    // the sign-in has to come first.
    platform.answerSignIn(false);
    platform.calls.clear();
    useEveryButton();
    EXPECT_THAT(platform.calls, IsEmpty());
    EXPECT_EQ(liveShot(), "CM5");
}

}  // namespace
}  // namespace velarion
