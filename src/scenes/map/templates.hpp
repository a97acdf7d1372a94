// The things that a map is populated with, each built whole and wired to the scene's managers.
#pragma once

#include "engine/scene.hpp"
#include "scenes/map/map_data.hpp"
#include "world/route_colour.hpp"
#include "world/shape.hpp"

namespace velarion::templates {

Object& airport(Scene& scene, Shape shape, bool active = true);
Object& plane(Scene& scene, RouteColour colour);
Object& storm(Scene& scene);
Object& carrier(Scene& scene, const MapData::Voyage& voyage);

/// The arrow over an airport that can be named.
Object& namingArrow(Scene& scene);
Object& cargoIcon(Scene& scene, Shape shape);

}  // namespace velarion::templates
