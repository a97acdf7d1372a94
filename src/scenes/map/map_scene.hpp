#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene.hpp"
#include "play/cheat_tool.hpp"
#include "save/maps.hpp"

namespace velarion {

/// Builds any of the nine maps from its data file. A `cheat` is applied at once, and again on F9.
void buildMapScene(Scene& scene, Map map, const std::filesystem::path& assetFolder,
                   const std::optional<Cheat>& cheat);

}  // namespace velarion
