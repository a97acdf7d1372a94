// A frame as plain commands, back to front, in pixels from the top left. They point into the scene,
// so a list is good until the next step.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/colour.hpp"
#include "engine/markup.hpp"
#include "engine/math.hpp"

namespace velarion {

/// Flat artwork that covers the whole view and never changes, in world units with y up.
struct Scenery {
    struct Layer {
        enum class Style { fill, outline, line };

        Style style = Style::fill;
        /// Rings for `fill` (holes wind the other way) and `outline`; open chains for `line`.
        std::vector<std::vector<Vec2>> paths;
        Colour colour;
        /// Of the stroke, which has round joins.
        float width = 0;
    };

    Colour ground;
    /// The layers are cut off here. So that no cut shows, they fade into the ground over `fadeWidth` inside
    /// it.
    Bounds extent;
    std::vector<Layer> layers;
    float fadeWidth = 0;
};

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

namespace draw {

struct Backdrop {
    std::shared_ptr<const Scenery> scenery;
    /// Where the world's origin lies.
    Vec2 origin;
    float pixelsPerUnit;
};

/// An SVG asset (named without "art/" and ".svg"), fitted into `area` and multiplied by `tint`.
struct Art {
    std::string_view name;
    Bounds area;
    /// Counter-clockwise as seen, about the area's centre.
    float degrees;
    Colour tint;
};

/// A rounded rectangle. The radius is at most half the shorter side, which makes pills and discs.
struct Box {
    Bounds area;
    float radius;
    Colour colour;
    /// Above 0 the edge is soft, fading over this many pixels to each side.
    float blur = 0;
};

/// A slice of a disc, clockwise from twelve o'clock.
struct Pie {
    Vec2 centre;
    float radius;
    float fraction;
    Colour colour;
};

/// A smooth line with round joins and ends. Points may repeat. Width and colour run from start to end.
struct Stroke {
    std::vector<Vec2> points;
    float startWidth;
    float endWidth;
    Colour startColour;
    Colour endColour;
};

struct Text {
    std::span<const TextSpan> spans;
    /// Lines wrap at its width; text that is too tall overflows unless `bestFit` is set.
    Bounds area;
    /// `fontSize` and the spans' sizes are em sizes in label units; this turns them into pixels.
    float pixelsPerUnit;
    float fontSize;
    /// A span's own colour replaces red, green and blue; this alpha applies to all, pictures included.
    Colour colour;
    Align align;
    VerticalAlign verticalAlign;
    bool bold;
    /// No wrapping: the text shrinks as far as needed to fit the area.
    bool bestFit;
    /// Draws a caret after the last character.
    bool caret;
};

using Command = std::variant<Backdrop, Art, Box, Pie, Stroke, Text>;

}  // namespace draw

struct DrawList {
    Colour background;
    /// Sizes and places will differ again in the next frame: reuse pictures rather than make new ones.
    bool cameraMoving = false;
    std::vector<draw::Command> commands;
};

}  // namespace velarion
