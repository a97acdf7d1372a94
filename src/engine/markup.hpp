// Label markup: <color=green> or <color=#rrggbb>, <size=30>, <b>, their closing tags, and
// <sprite="coin" name="coin">. Anything else between angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/colour.hpp"

namespace velarion {

/// A stretch of text in one style, or one inline picture. What is unset comes from the label.
struct TextSpan {
    /// May hold line breaks. Empty for a picture.
    std::string text{};
    /// The art asset drawn in line, as tall as the text.
    std::string sprite{};
    std::optional<Colour> colour{};
    std::optional<float> size{};
    bool bold = false;

    bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> parseMarkup(std::string_view markup);

/// "#rrggbb" or one of a few names.
std::optional<Colour> parseColour(std::string_view text);

}  // namespace velarion
