// Boxes, pies and strokes, smoothed by each pixel's distance from the edge. `reach` is the area a shape
// may touch; `paint` draws the part of it inside `clip`, which lies inside the canvas.
#pragma once

#include "engine/draw_list.hpp"
#include "platform/render/picture.hpp"

namespace velarion {

Bounds reach(const draw::Box& box);
void paint(const draw::Box& box, Picture& canvas, const Rect& clip);

Bounds reach(const draw::Pie& pie);
void paint(const draw::Pie& pie, Picture& canvas, const Rect& clip);

Bounds reach(const draw::Stroke& stroke);
/// A pixel is painted once, so a translucent stroke is no darker at its joins.
void paint(const draw::Stroke& stroke, Picture& canvas, const Rect& clip);

}  // namespace velarion
