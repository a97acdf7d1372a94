/*
 * Fills polygons by accumulation. Each edge first adds its signed height to the pixels it crosses,
 * relative to the clip's corner; a running sum along each row then turns these steps into
 * coverage, which is blended into the canvas. All edges must be in before the first sum is taken,
 * since any of them may change a row.
 */
#include "platform/render/polygon.hpp"

#include <cmath>

namespace velarion {
namespace {

/// Holds for each pixel how much more it is covered than its left neighbour; summing a row gives the
/// coverage. An edge thus touches only the pixels that it crosses.
class CoverageSteps {
public:
    // Two spare columns: a point on the right border adds to column `size.x` and to the one after
    // it.
    explicit CoverageSteps(Point size) : size_(size), steps_(static_cast<std::size_t>(size.x + 2) * size.y) {}

    float& at(int x, int y) { return steps_[y * (size_.x + 2) + x]; }

    void addEdge(Vec2 from, Vec2 to) {
        const float winding = from.y < to.y ? 1 : -1;
        if (winding < 0) std::swap(from, to);
        const float bottom = std::min(to.y, static_cast<float>(size_.y));
        const auto xAt = [&](float y) { return glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y)); };
        // A level edge enters no row, so `xAt` is not called and cannot divide by its zero height.
        for (float y = std::max(from.y, 0.0f); y < bottom;) {
            const float next = std::min(std::floor(y) + 1, bottom);
            addInRow(static_cast<int>(y), xAt(y), xAt(next), (next - y) * winding);
            y = next;
        }
    }

private:
    void addInRow(int row, float left, float right, float height) {
        constexpr float upright = 1e-3f;
        if (left > right) std::swap(left, right);
        const auto width = static_cast<float>(size_.x);
        if (right - left < upright || right <= 0)
            return addInPixel(row, std::clamp(left, 0.0f, width), height);

        const float slope = height / (right - left);
        // Whatever lies left of the clip still covers the row to its right, so its height goes
        // into column 0. Beyond the right border it would change no pixel and is dropped.
        if (left < 0) addInPixel(row, 0, -left * slope);
        for (float x = std::max(left, 0.0f); x < std::min(right, width);) {
            const float next = std::min(std::floor(x) + 1, right);
            addInPixel(row, (x + next) / 2, (next - x) * slope);
            x = next;
        }
    }

    void addInPixel(int row, float x, float height) {
        const int column = static_cast<int>(x);
        // An edge of height 1 at x 2.25 adds 0.75 to column 2 and 0.25 to column 3: the sum is
        // 0.75 in the pixel it crosses and 1 from there on.
        const float missed = x - static_cast<float>(column);
        at(column, row) += height * (1 - missed);
        at(column + 1, row) += height * missed;
    }

    Point size_;
    std::vector<float> steps_;
};

}  // namespace

void fillPolygon(std::span<const std::vector<Vec2>> rings, Colour colour, Picture& canvas, const Rect& clip) {
    CoverageSteps steps(clip.size());
    const Vec2 corner = clip.min;
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            steps.addEdge(ring[i == 0 ? ring.size() - 1 : i - 1] - corner, ring[i] - corner);
        }
    }

    const Pixel fill = toPixel(colour);
    for (int y = 0; y < clip.size().y; ++y) {
        float coverage = 0;
        for (int x = 0; x < clip.size().x;) {
            coverage += steps.at(x, y);
            const int start = x++;
            while (x < clip.size().x && steps.at(x, y) == 0) ++x;
            // The coverage is constant up to the next step, so the whole run takes one blend. Its
            // sign only tells which way the ring winds.
            blend(canvas.run(clip.min.x + start, clip.min.x + x, clip.min.y + y),
                  faded(fill, weightOf(std::abs(coverage))));
        }
    }
}

}  // namespace velarion
