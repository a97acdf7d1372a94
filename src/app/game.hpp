#pragma once

#include <filesystem>

#include "app/settings.hpp"
#include "engine/engine.hpp"

namespace velarion {

struct GameSetup {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    Settings settings;
};

/// Gives an engine the game's services and scenes. The window, the playtest tool and the tests all
/// run what this puts together.
void installGame(Engine& engine, const GameSetup& setup);

}  // namespace velarion
