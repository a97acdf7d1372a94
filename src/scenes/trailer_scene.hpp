#pragma once

#include <filesystem>

#include "engine/scene.hpp"

namespace velarion {

/// A staged map to film the trailer on. Nothing in the game leads here: start it with `--scene trailer`.
void buildTrailerScene(Scene& scene, const std::filesystem::path& assetFolder);

}  // namespace velarion
