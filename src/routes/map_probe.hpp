// The map as those who draw on it see it: airports and tracks, the airport winning, and no land.
#pragma once

#include "engine/line.hpp"
#include "engine/scene.hpp"
#include "routes/track_layout.hpp"
#include "world/tags.hpp"

namespace velarion {

inline Object* probeMap(const Scene& scene, Vec2 point) {
    return scene.probes.at(point, {probe::airports, probe::tracks});
}

/// The airport that the pointer went down on in this frame, or null.
Object* pressedAirport(const Scene& scene);

/// Lays `line` from `start` to `end`, beside what is on the map.
void layLine(Line& line, Vec2 start, Vec2 end, const LayoutVariant& variant);

}  // namespace velarion
