// What makes the tutorial differ from the other maps.
#pragma once

#include <array>

#include "scenes/map/managers.hpp"
#include "scenes/map/map_data.hpp"

namespace velarion {

using TutorialAirports = std::array<Ref<Object>, 5>;

/// Only the first two are active; the lesson brings in the rest.
TutorialAirports addTutorialAirports(Scene& scene, const MapData& data);

/// Adds the lesson, and switches off all that would get in its way.
void addTutorial(Scene& scene, const MapManagers& managers, const TutorialAirports& airports);

}  // namespace velarion
