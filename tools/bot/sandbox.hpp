#pragma once

#include "bot/temporary_folder.hpp"
#include "engine/engine.hpp"
#include "save/data.hpp"

namespace velarion {

/// The whole game, silent and without a window, on a throw-away save.
class Sandbox {
public:
    Sandbox(std::uint64_t seed, const Data& save);

    Engine& game() { return game_; }

private:
    TemporaryFolder folder_;
    Host host_;
    Engine game_;
};

}  // namespace velarion
