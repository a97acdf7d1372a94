#pragma once

#include <variant>
#include <vector>

#include "engine/draw_list.hpp"
#include "platform/render/fingerprint.hpp"
#include "platform/render/stamp.hpp"

namespace velarion {

/// Lays figures over each other on a canvas that it keeps from frame to frame. Every tile of the canvas
/// remembers a fingerprint of the figures that touch it, and is painted again only when that changes.
class Compositor {
public:
    using Figure = std::variant<Stamp, draw::Box, draw::Pie, draw::Stroke>;

    void begin(Point size, Colour background);
    /// Back to front.
    void add(Figure figure);
    void finish();

    const Picture& canvas() const { return canvas_; }
    /// What the last `finish` painted, from top to bottom.
    std::span<const Rect> changed() const { return changed_; }

private:
    struct Placed {
        Figure figure;
        Rect pixels;
    };

    void findChanges();
    void repaint(const Rect& part);

    Picture canvas_;
    Pixel background_ = 0;
    std::vector<Placed> figures_;
    Point tileCount_{};
    std::vector<Fingerprint> tiles_;
    std::vector<Fingerprint> paintedTiles_;
    std::vector<Rect> changed_;
};

}  // namespace velarion
