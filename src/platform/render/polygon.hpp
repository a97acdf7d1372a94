#pragma once

#include <span>
#include <vector>

#include "platform/render/picture.hpp"

namespace velarion {

/// Fills closed rings, covering each pixel by the exact share of its area. Holes wind the other way.
void fillPolygon(std::span<const std::vector<Vec2>> rings, Colour colour, Picture& canvas, const Rect& clip);

}  // namespace velarion
