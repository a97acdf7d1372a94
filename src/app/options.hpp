// The command lines of the game and of the playtest tool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/math.hpp"
#include "play/cheat_tool.hpp"
#include "save/maps.hpp"

namespace velarion {

struct Options {
    std::string scene = menuSceneName;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> config;
    std::uint64_t seed = 1;
    /// The game's alone.
    bool fullscreen = false;
    std::optional<Cheat> cheat;
    /// The playtest tool's alone.
    glm::ivec2 size{1280, 720};
};

enum class Program { velarion, playtest };

/// Nothing when --help or --version has been answered. Throws one line that names a bad option.
std::optional<Options> parseOptions(Program program, int argc, const char* const* argv);

}  // namespace velarion
