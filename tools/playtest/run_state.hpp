// The commands and the state that only a map has.
#pragma once

#include "engine/scene.hpp"
#include "play/cheat_tool.hpp"
#include "playtest/json.hpp"

namespace velarion {

/// The "run" member of `state`: null outside a map.
Json runState(Scene& scene);

/// Throws outside a map.
void applyCheat(Scene& scene, const Cheat& cheat);

}  // namespace velarion
