#include <cmath>

#include "platform/render/shapes.hpp"

namespace velarion {
namespace {

/// A slice is what two half planes share or, past half a turn, what either of them covers.
float inSlice(float fraction, float afterStart, float beforeEnd) {
    // Near no turn and a full one the two edges face each other, and may cross the same pixel.
    if (fraction < 0.25f) return saturate(afterStart + beforeEnd - 1);
    if (fraction > 0.75f) return saturate(afterStart + beforeEnd);
    return fraction < 0.5f ? std::min(afterStart, beforeEnd) : std::max(afterStart, beforeEnd);
}

}  // namespace

Bounds reach(const draw::Pie& pie) {
    return Bounds::around(pie.centre, Vec2(2 * pie.radius + 1));
}

void paint(const draw::Pie& pie, Picture& canvas, const Rect& clip) {
    const Rect part = clip.touchedBy(reach(pie));
    const Pixel colour = toPixel(pie.colour);
    const float angle = pie.fraction * 360 * radiansPerDegree;
    const Vec2 backFromEnd{-std::cos(angle), -std::sin(angle)};

    for (int y = part.min.y; y < part.max.y; ++y) {
        for (int x = part.min.x; x < part.max.x; ++x) {
            const Vec2 offset = centreOfPixel(x, y) - pie.centre;
            const float slice = inSlice(pie.fraction, saturate(0.5f + offset.x),
                                        saturate(0.5f + glm::dot(offset, backFromEnd)));
            const float disc = saturate(pie.radius + 0.5f - glm::length(offset));
            blend(canvas.at(x, y), faded(colour, weightOf(slice * disc)));
        }
    }
}

}  // namespace velarion
