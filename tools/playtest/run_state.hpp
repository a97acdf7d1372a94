// The commands and the state that only a map has.
#pragma once

#include "engine/scene.hpp"
#include "playtest/json.hpp"

namespace velarion {

struct CheatRequest {
    int airports;
    int airportCapacity;
    int planeCapacity;
    bool allColours;
};

/// The "run" member of `state`: null outside a map.
Json runState(Scene& scene);

/// Throws outside a map.
void applyCheat(Scene& scene, const CheatRequest& request);

/// What a drawer's probe finds at a point of the world, or null.
const Object* probeAsDrawer(const Scene& scene, Vec2 point);

}  // namespace velarion
