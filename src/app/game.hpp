#pragma once

#include <filesystem>
#include <optional>

#include "app/settings.hpp"
#include "engine/engine.hpp"
#include "play/cheat_tool.hpp"

namespace velarion {

struct GameSetup {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    Settings settings;
    /// For developers: applied to every map.
    std::optional<Cheat> cheat;
};

/// Gives an engine the game's services and scenes. The window, the playtest tool and the tests all
/// run what this puts together.
void installGame(Engine& engine, const GameSetup& setup);

}  // namespace velarion
