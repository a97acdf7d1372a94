/*
 * Holds play while the quit menu is open, and books the run's earnings before either way of
 * leaving.
 */
#include "play/quit_menu.hpp"

#include "save/maps.hpp"

namespace velarion {

void gameSceneManager::open_quit_game() {
    quitGameMenu->setActive(true);
    holds_->hold(PlayHolds::Reason::quitMenu);
}

void gameSceneManager::close_quit_game() {
    quitGameMenu->setActive(false);
    holds_->release(PlayHolds::Reason::quitMenu);
}

void gameSceneManager::Exit() {
    account_->payOut();
    engine().loadScene(menuSceneName);
}

void gameSceneManager::Retry() {
    account_->payOut();
    // The clock belongs to the engine and outlives the scene, so the new run would otherwise keep
    // the old speed.
    engine().clock.timeScale = 1;
    engine().loadSceneInBackground(scene().name());
}

void gameSceneManager::update() {
    if (engine().input.keyPressed(Key::back)) open_quit_game();
}

}  // namespace velarion
