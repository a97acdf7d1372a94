// Breaks a label's text into lines and places them, in pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.hpp"
#include "platform/render/fonts.hpp"

namespace velarion {

/// A stretch of one line in one face and style, or an inline picture.
struct TextRun {
    const TextSpan* span;
    Fonts::Face face;
    std::string text;
    /// The em size.
    float size;
    float width = 0;
    /// The left end of its baseline.
    Vec2 origin{};
};

struct TextLayout {
    std::vector<TextRun> runs;
    Bounds caret;
};

TextLayout layOut(const draw::Text& text, Fonts& fonts);

}  // namespace velarion
