/*
 * Lays a picture on the canvas in one of three ways, from the quickest to the most general: a copy
 * of whole pixels, a stretch for opaque pictures, and a filter that also turns and tints. The last
 * two work backwards, finding for each canvas pixel its place in the picture in 256ths of a pixel.
 * The area comes from `reach`, which has to agree with `paint` on what counts as a plain copy.
 */
#include "platform/render/stamp.hpp"

#include <array>
#include <cmath>

namespace velarion {
namespace {

constexpr Pixel noTint = 0xffffffff;

bool isPlainCopy(const Stamp& stamp) {
    return stamp.scale == 1 && stamp.degrees == 0;
}

/// The picture's x axis as it lies on the canvas, where y points down.
Vec2 across(const Stamp& stamp) {
    // The sine is negated because y points down: at 90 degrees the axis is (0, -1), straight up.
    const float angle = stamp.degrees * radiansPerDegree;
    return {std::cos(angle), -std::sin(angle)};
}

// With alpha multiplied in, 0 is a fully transparent pixel and would leave `under` as it is.
void lay(Pixel& under, Pixel over, Pixel tint) {
    if (over != 0) blend(under, tint == noTint ? over : tinted(over, tint));
}

/// Between the four nearest pixels, with nothing beyond the edges. The place is in 256ths of a pixel,
/// from the first pixel's centre.
Pixel sample(const Picture& picture, int fixedX, int fixedY) {
    // The shift rounds down for negative places too. At -64, `left` is -1 and the share 192: a
    // quarter of nothing and three quarters of the first pixel, which fades the edge.
    const int left = fixedX >> 8;
    const int top = fixedY >> 8;
    const auto at = [&](int x, int y) {
        // A negative index turns into a huge unsigned one, so one comparison checks both ends.
        const auto within = [](unsigned index, unsigned count) { return index < count; };
        return within(x, picture.size().x) && within(y, picture.size().y) ? picture.at(x, y) : 0;
    };
    const std::array corners{at(left, top), at(left + 1, top), at(left, top + 1), at(left + 1, top + 1)};
    // Mixing four equal pixels would give the same pixel, so this only saves time inside even
    // areas.
    if (corners[0] == corners[1] && corners[1] == corners[2] && corners[2] == corners[3]) return corners[0];
    const Weight share = fixedX & 0xff;
    return mix(mix(corners[0], corners[1], share), mix(corners[2], corners[3], share), fixedY & 0xff);
}

void copy(const Stamp& stamp, Picture& canvas, const Rect& part) {
    // The same whole-pixel corner that `reach` reports, so canvas and picture pixels match one to
    // one.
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

/// Filtering for an upright, opaque picture: done down and then across, it vectorises.
void stretch(const Stamp& stamp, Picture& canvas, const Rect& part) {
    const Picture& picture = *stamp.picture;
    const auto fixedSource = [&](int x, int y) {
        const Vec2 size = picture.size();
        // Places are clamped to the outermost pixel centres, so the edges stay opaque. A picture 4
        // wide at scale 2, centred at 4, has canvas pixel 1 at 1.5 + (1.5 - 4) / 2 = 0.25, or 64
        // in 256ths.
        const Vec2 source = size * 0.5f - 0.5f + (centreOfPixel(x, y) - stamp.centre) / stamp.scale;
        return glm::ivec2(glm::clamp(source, Vec2(), size - 1.0f) * float{whole});
    };
    std::vector<int> columns;
    for (int x = part.min.x; x < part.max.x; ++x) columns.push_back(fixedSource(x, 0).x);
    const int first = columns.front() / int{whole};
    const int last = std::min(columns.back() / int{whole} + 1, picture.size().x - 1);

    // One pixel more than a row: at the last column the right neighbour is read as well, but with
    // a share of 0.
    std::vector<Pixel> between(picture.size().x + 1);
    for (int y = part.min.y; y < part.max.y; ++y) {
        const int row = fixedSource(0, y).y;
        const Pixel* above = &picture.at(0, row / int{whole});
        const Pixel* below = &picture.at(0, std::min(row / int{whole} + 1, picture.size().y - 1));
        for (int x = first; x <= last; ++x) between[x] = mix(above[x], below[x], row % whole);
        std::ranges::transform(columns, &canvas.at(part.min.x, y), [&](Weight column) {
            return mix(between[column / whole], between[column / whole + 1], column % whole);
        });
    }
}

void filter(const Stamp& stamp, Picture& canvas, const Rect& part) {
    // The step through the picture for one canvas pixel to the right; at scale 2 and upright it is
    // 128, half a pixel. Its y is negated where the row is walked, because the canvas is turned
    // back into the picture.
    const Vec2 right = across(stamp) / stamp.scale * float{whole};
    const Vec2 middle = (Vec2(stamp.picture->size()) * 0.5f - 0.5f) * float{whole};
    const Pixel tint = toPixel(stamp.tint);
    for (int y = part.min.y; y < part.max.y; ++y) {
        const Vec2 start = centreOfPixel(0, y) - stamp.centre;
        const Vec2 inRow = middle + Vec2(right.y, right.x) * start.y;
        for (int x = part.min.x; x < part.max.x; ++x) {
            const float offset = start.x + static_cast<float>(x);
            lay(canvas.at(x, y),
                sample(*stamp.picture, static_cast<int>(inRow.x + right.x * offset),
                       static_cast<int>(inRow.y - right.y * offset)),
                tint);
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
    // Filtering fades out half a picture pixel beyond each edge, hence the 1 added to both sizes.
    // A 10 by 4 picture turned by 90 degrees at scale 1 reaches over 5 by 11.
    const Vec2 axis = glm::abs(across(stamp)) * stamp.scale;
    return Bounds::around(stamp.centre, axis * (size.x + 1) + Vec2(axis.y, axis.x) * (size.y + 1));
}

void paint(const Stamp& stamp, Picture& canvas, const Rect& clip) {
    const Rect part = clip.touchedBy(reach(stamp));
    // `stretch` reads the first and last of its columns, so it needs at least one.
    if (part.empty()) return;
    if (isPlainCopy(stamp)) return copy(stamp, canvas, part);
    if (stamp.opaque) return stretch(stamp, canvas, part);
    filter(stamp, canvas, part);
}

}  // namespace velarion
