#pragma once

#include <filesystem>
#include <glm/common.hpp>
#include <span>
#include <vector>

#include "engine/math.hpp"
#include "platform/render/pixel.hpp"
#include "platform/sdl.hpp"

namespace velarion {

using Point = glm::ivec2;

/// Whole pixels, from `min` up to but excluding `max`.
struct Rect {
    Point min{};
    Point max{};

    Point size() const { return max - min; }
    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    Rect within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    /// Those of its pixels that `area` touches. Any area will do, however far away or ill-formed.
    Rect touchedBy(const Bounds& area) const;
};

inline Vec2 centreOfPixel(int x, int y) {
    return Vec2(Point(x, y)) + 0.5f;
}

class Picture {
public:
    Picture() = default;
    /// Transparent.
    explicit Picture(Point size) : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y) {}
    /// From a 32-bit surface with straight alpha.
    explicit Picture(const SDL_Surface& surface);

    Point size() const { return size_; }
    Rect rect() const { return {{}, size_}; }
    std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
    int bytesPerRow() const { return size_.x * static_cast<int>(sizeof(Pixel)); }

    Pixel& at(int x, int y) { return pixels_[y * size_.x + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * size_.x + x]; }
    /// Empty unless `left` is less than `right`.
    std::span<Pixel> run(int left, int right, int y) {
        return left < right ? std::span(&at(left, y), right - left) : std::span<Pixel>();
    }

    void fill(const Rect& part, Pixel colour) {
        for (int y = part.min.y; y < part.max.y; ++y)
            std::ranges::fill(run(part.min.x, part.max.x, y), colour);
    }

    /// Each square of `factor` by `factor` pixels averaged into one, about the same centre.
    Picture reduced(int factor) const;

    /// With straight alpha.
    sdl::Surface toSurface() const;
    void savePng(const std::filesystem::path& file) const;

    bool operator==(const Picture&) const = default;

private:
    Point size_{};
    std::vector<Pixel> pixels_;
};

}  // namespace velarion
