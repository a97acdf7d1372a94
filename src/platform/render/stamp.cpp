#include "platform/render/stamp.hpp"

#include <cmath>

namespace velarion {
namespace {

constexpr Pixel noTint = 0xffffffff;

bool isPlainCopy(const Stamp& stamp) {
    return stamp.scale == 1 && stamp.degrees == 0;
}

/// The picture's x axis as it lies on the canvas, where y points down.
Vec2 across(const Stamp& stamp) {
    const float angle = stamp.degrees * radiansPerDegree;
    return {std::cos(angle), -std::sin(angle)};
}

void lay(Pixel& under, Pixel over, Pixel tint) {
    if (over != 0) blend(under, tint == noTint ? over : tinted(over, tint));
}

/// Between the four nearest pixels, with nothing beyond the edges. `point` counts from the first pixel's
/// centre.
Pixel sample(const Picture& picture, Vec2 point) {
    const Point size = picture.size();
    if (!Bounds{Vec2(-1), Vec2(size)}.contains(point)) return 0;
    const Point fixed = (point + 1.0f) * float{whole};
    const Point first = fixed / int{whole} - 1;
    const glm::uvec2 share = glm::uvec2(fixed) % whole;

    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size.x && y < size.y ? picture.at(x, y) : 0;
    };
    const auto inRow = [&](int y) { return mix(at(first.x, y), at(first.x + 1, y), share.x); };
    return mix(inRow(first.y), inRow(first.y + 1), share.y);
}

void copy(const Stamp& stamp, Picture& canvas, const Rect& part) {
    const Point corner = reach(stamp).min;
    const Pixel tint = toPixel(stamp.tint);
    for (int y = part.min.y; y < part.max.y; ++y) {
        const Pixel* source = &stamp.picture->at(part.min.x - corner.x, y - corner.y);
        const std::span<Pixel> run = canvas.run(part.min.x, part.max.x, y);
        if (stamp.opaque) {
            std::copy_n(source, run.size(), run.begin());
        } else {
            for (Pixel& under : run) lay(under, *source++, tint);
        }
    }
}

void filter(const Stamp& stamp, Picture& canvas, const Rect& part) {
    const Vec2 right = across(stamp) / stamp.scale;
    const Vec2 down{-right.y, right.x};
    const Vec2 middle = Vec2(stamp.picture->size()) * 0.5f - 0.5f;
    const Pixel tint = toPixel(stamp.tint);
    for (int y = part.min.y; y < part.max.y; ++y) {
        for (int x = part.min.x; x < part.max.x; ++x) {
            const Vec2 offset = centreOfPixel(x, y) - stamp.centre;
            const Vec2 source = middle + Vec2(glm::dot(offset, right), glm::dot(offset, down));
            lay(canvas.at(x, y), sample(*stamp.picture, source), tint);
        }
    }
}

}  // namespace

Bounds reach(const Stamp& stamp) {
    const Vec2 size = stamp.picture->size();
    if (isPlainCopy(stamp)) {
        const Vec2 corner = glm::floor(stamp.centre - size * 0.5f + 0.5f);
        return {corner, corner + size};
    }
    const Vec2 axis = glm::abs(across(stamp)) * stamp.scale;
    return Bounds::around(stamp.centre, axis * (size.x + 1) + Vec2(axis.y, axis.x) * (size.y + 1));
}

void paint(const Stamp& stamp, Picture& canvas, const Rect& clip) {
    const Rect part = clip.touchedBy(reach(stamp));
    if (!part.empty()) (isPlainCopy(stamp) ? copy : filter)(stamp, canvas, part);
}

}  // namespace velarion
