#pragma once

#include <cstdint>

#include "platform/render/picture.hpp"

namespace velarion {

/// A picture laid on the canvas. At its own size and upright it is moved to the nearest whole pixel
/// and copied; otherwise it is filtered.
struct Stamp {
    const Picture* picture;
    /// Differs whenever the picture's content does.
    std::uint64_t version;
    Vec2 centre;
    float scale = 1;
    /// Counter-clockwise as seen.
    float degrees = 0;
    Colour tint = white;
    /// Promises an upright, untinted picture without transparency, which is quicker to lay.
    bool opaque = false;
};

Bounds reach(const Stamp& stamp);
void paint(const Stamp& stamp, Picture& canvas, const Rect& clip);

}  // namespace velarion
