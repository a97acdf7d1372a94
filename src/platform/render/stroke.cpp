/*
 * Draws a line through a list of points, with width and colour changing along its length. The
 * points become segments that know their share of the whole length, and those that miss the clip
 * are left out. Each row is then done in two passes: the first keeps, for each pixel, the segment
 * that covers it best, and the second blends that result once and clears it for the next row.
 */
#include <cmath>
#include <utility>

#include "platform/render/shapes.hpp"

namespace velarion {
namespace {

struct Segment {
    Vec2 from;
    Vec2 to;
    /// How far along the whole stroke its ends lie, from 0 to 1.
    float start;
    float end;
    // The part of the clip that its bounding box touches, widened by the margin.
    Rect pixels;
};

/// The nearest that the stroke comes to one pixel.
struct Approach {
    float coverage = 0;
    float progress = 0;
};

// Half of the greatest width plus half a pixel for the smooth edge: 2.5 for a stroke 4 wide. Thin
// strokes count as one pixel wide, as they do in `approach`.
float margin(const draw::Stroke& stroke) {
    return std::max({stroke.startWidth, stroke.endWidth, 1.0f}) / 2 + 0.5f;
}

std::vector<Segment> segmentsIn(const draw::Stroke& stroke, const Rect& clip) {
    std::vector<Segment> segments;
    float length = 0;
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        const Vec2 from = stroke.points[i - 1];
        const Vec2 to = stroke.points[i];
        // Segments outside the clip count towards the length too, so the colours and widths do not
        // depend on what is being repainted.
        const float start = std::exchange(length, length + glm::distance(from, to));
        const Rect pixels =
            clip.touchedBy({glm::min(from, to) - margin(stroke), glm::max(from, to) + margin(stroke)});
        if (!pixels.empty()) segments.push_back({from, to, start, length, pixels});
    }
    // The total is known only now. If all points coincide it is 0, and `saturate` turns the
    // resulting 0 / 0 into 0.
    for (Segment& segment : segments) {
        segment.start = saturate(segment.start / length);
        segment.end = saturate(segment.end / length);
    }
    return segments;
}

/// The pixels of row `y` that are worth measuring: for a slanting segment, few of its rectangle's.
Rect nearInRow(const Segment& segment, int y, float margin) {
    const Rect row{{segment.pixels.min.x, y}, {segment.pixels.max.x, y + 1}};
    const Vec2 run = segment.to - segment.from;
    // A nearly level segment may touch its whole rectangle in one row, and dividing by its height
    // would be useless or impossible.
    if (std::abs(run.y) < margin) return row;
    const Vec2 crossing = segment.from + run * ((centreOfPixel(0, y).y - segment.from.y) / run.y);
    // The margin is measured across the line, so along the row it grows with the slant: at 45
    // degrees a margin of 2.5 gives a run about 7.1 wide.
    return row.touchedBy(Bounds::around(crossing, Vec2(2 * margin * glm::length(run) / std::abs(run.y))));
}

Approach approach(const draw::Stroke& stroke, const Segment& segment, Vec2 point) {
    const Vec2 run = segment.to - segment.from;
    // For a segment without length this is 0 / 0, which becomes 0, so the point is measured from
    // its start.
    const float along = saturate(glm::dot(point - segment.from, run) / glm::dot(run, run));
    const float progress = glm::mix(segment.start, segment.end, along);
    const float width = glm::mix(stroke.startWidth, stroke.endWidth, progress);
    const float inside = std::max(width, 1.0f) / 2 + 0.5f - glm::distance(point, segment.from + run * along);
    // A line thinner than a pixel is drawn a pixel wide and fainter.
    return {inside * std::min(width, 1.0f), progress};
}

}  // namespace

Bounds reach(const draw::Stroke& stroke) {
    if (stroke.points.empty()) return {};
    Bounds hull{stroke.points.front(), stroke.points.front()};
    for (const Vec2 point : stroke.points) hull = {glm::min(hull.min, point), glm::max(hull.max, point)};
    return {hull.min - margin(stroke), hull.max + margin(stroke)};
}

void paint(const draw::Stroke& stroke, Picture& canvas, const Rect& clip) {
    const std::vector<Segment> segments = segmentsIn(stroke, clip);
    if (segments.empty()) return;
    const Pixel startColour = toPixel(stroke.startColour);
    const Pixel endColour = toPixel(stroke.endColour);
    std::vector<Approach> nearest(clip.size().x);
    std::vector<Rect> touched;

    for (int y = clip.min.y; y < clip.max.y; ++y) {
        touched.clear();
        for (const Segment& segment : segments) {
            if (y < segment.pixels.min.y || y >= segment.pixels.max.y) continue;
            const Rect run = touched.emplace_back(nearInRow(segment, y, margin(stroke)));
            for (int x = run.min.x; x < run.max.x; ++x) {
                const Approach candidate = approach(stroke, segment, centreOfPixel(x, y));
                Approach& best = nearest[x - clip.min.x];
                // Negative coverage does not beat the initial 0, so pixels outside the stroke stay
                // untouched.
                if (candidate.coverage > best.coverage) best = candidate;
            }
        }
        for (const Rect& run : touched) {
            for (int x = run.min.x; x < run.max.x; ++x) {
                // Runs of different segments may overlap. Clearing the entry makes the second
                // visit find 0, and leaves the row empty for the next `y`.
                const auto [coverage, progress] = std::exchange(nearest[x - clip.min.x], {});
                if (coverage == 0) continue;
                blend(canvas.at(x, y),
                      faded(mix(startColour, endColour, weightOf(progress)), weightOf(coverage)));
            }
        }
    }
}

}  // namespace velarion
