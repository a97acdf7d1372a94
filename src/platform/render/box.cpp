/*
 * Paints rounded and blurred boxes by the distance of a pixel's centre from the box's edge.
 * `paint` shades the ends of a row pixel by pixel and blends the even stretch between them in one
 * run.
 */
#include "platform/render/shapes.hpp"

namespace velarion {
namespace {

float coverage(const draw::Box& box, Vec2 point) {
    const Vec2 beyond = glm::abs(point - box.area.centre()) - box.area.size() * 0.5f + box.radius;
    const float outside =
        glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - box.radius;
    if (box.blur <= 0.5f) return 0.5f - outside;
    return glm::smoothstep(-box.blur, box.blur, -outside);
}

}  // namespace

Bounds reach(const draw::Box& box) {
    return {box.area.min - box.blur, box.area.max + box.blur};
}

void paint(const draw::Box& box, Picture& canvas, const Rect& clip) {
    const Rect part = clip.touchedBy(reach(box));
    const Pixel colour = toPixel(box.colour);

    // Between the corners, all of a row is covered alike.
    const Vec2 inset(std::max(box.radius, box.blur) + 1.5f, -box.blur);
    Rect even = part.touchedBy({box.area.min + inset, box.area.max - inset});
    // With no even stretch, the empty run goes to the right end, so the first loop paints the
    // whole row.
    if (even.empty()) even = {part.max, part.max};

    for (int y = part.min.y; y < part.max.y; ++y) {
        const auto shade = [&](int x) { return faded(colour, weightOf(coverage(box, centreOfPixel(x, y)))); };
        for (int x = part.min.x; x < even.min.x; ++x) blend(canvas.at(x, y), shade(x));
        blend(canvas.run(even.min.x, even.max.x, y), shade(even.min.x));
        for (int x = even.max.x; x < part.max.x; ++x) blend(canvas.at(x, y), shade(x));
    }
}

}  // namespace velarion
