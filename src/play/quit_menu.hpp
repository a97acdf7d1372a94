#pragma once

#include "engine/tagged.hpp"
#include "play/run_account.hpp"
#include "world/play_holds.hpp"
#include "world/tags.hpp"

namespace velarion {

/// The quit menu, which the back key opens, and the two ways of leaving a run.
class gameSceneManager : public Component {
public:
    Ref<Object> quitGameMenu;

    void open_quit_game();
    void close_quit_game();

    /// Both pay the run out first.
    void Exit();
    void Retry();

private:
    void update() override;

    Tagged<PlayHolds> holds_{tag::realManager};
    Tagged<RunAccount> account_{tag::buttonManager};
};

}  // namespace velarion
