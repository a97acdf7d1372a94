/*
 * Turns points in world units into stroke commands in pixels. Line strokes its own points at one
 * width, while Trail drops marks behind its object in update and joins them, oldest first, in
 * paint.
 */
#include "engine/line.hpp"

#include <glm/common.hpp>

#include "engine/engine.hpp"

namespace velarion {

void Line::paint(const Painter& painter) const {
    if (points.size() < 2) return;
    const Vec2 origin = local ? object().xy() : Vec2();
    const Vec2 scale = local ? object().scale() : Vec2(1);
    const auto toPixels = [&](Vec2 point) { return painter.toPixels(origin + point * scale); };
    const float pixels = width * scale.x * painter.pixelsPerUnit;
    draw::Stroke stroke{{}, pixels, pixels, shownColour(), shownColour()};
    // Starting at the first point, not at a default box, keeps the pixel origin out of the culling
    // test.
    Bounds reach{toPixels(points.front()), toPixels(points.front())};
    for (const Vec2 point : points) {
        const Vec2 pixel = stroke.points.emplace_back(toPixels(point));
        reach = {glm::min(reach.min, pixel - pixels), glm::max(reach.max, pixel + pixels)};
    }
    if (reach.overlaps(painter.window)) painter.list.commands.emplace_back(std::move(stroke));
}

void Trail::update() {
    constexpr float spacing = 0.15f;
    const double now = engine().clock.sinceStart();
    while (!marks_.empty() && now - marks_.front().time > seconds_) marks_.pop_front();
    const Vec2 here = object().xy();
    // An object at rest adds no marks until its old ones expire, which leaves fewer than the two
    // that paint needs.
    if (marks_.empty() || glm::distance(marks_.back().at, here) >= spacing) marks_.push_back({here, now});
}

void Trail::paint(const Painter& painter) const {
    const float pixels = width_ * widthMultiplier * painter.pixelsPerUnit;
    if (marks_.size() < 2 || pixels < 0.5f) return;
    draw::Stroke stroke{{}, 0, pixels, shownColour().withAlpha(0), shownColour()};
    for (const Mark& mark : marks_) stroke.points.push_back(painter.toPixels(mark.at));
    // The newest mark may lie up to 0.15 units behind, so the object's present place closes the
    // gap.
    stroke.points.push_back(painter.toPixels(object().xy()));
    painter.list.commands.emplace_back(std::move(stroke));
}

}  // namespace velarion
