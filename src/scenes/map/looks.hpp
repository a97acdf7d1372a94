// How airports, goods, tracks and planes look, in world units.
#pragma once

#include "engine/image.hpp"
#include "engine/object.hpp"
#include "scenes/theme.hpp"
#include "world/route_colour.hpp"
#include "world/shape.hpp"

namespace velarion::looks {

/// With the map at rest.
inline constexpr float uiUnitsPerWorldUnit = 36;

inline constexpr float airportSize = 1.06f;
/// With the pale rim that keeps it readable over a track. The art is drawn on a grid of 20 by 20 pixels.
inline constexpr float goodSize = 20 / uiUnitsPerWorldUnit;
inline constexpr float trackWidth = 0.22f;
/// At scale 1. A plane is half that on the ground, and about 0.7 of it in the air.
inline constexpr float planeSize = 1.7f;

inline constexpr PerColour<Colour> routeColours{
    {theme::red, theme::yellow, theme::blue, theme::green, theme::purple, theme::blue, theme::orange}};

Sprite airport(Shape shape);

/// Gives the object the image of a good.
Image& addGood(Object& object, Shape shape);

/// Gives the object a plane's rim and body, nose up, as two children; returns the body.
Image& addPlane(Object& object, Colour colour, float size = planeSize);

}  // namespace velarion::looks
