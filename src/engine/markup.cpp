/*
 * Splits label markup into styled spans in one pass from left to right. The parser holds the open
 * colours and sizes as stacks and bold as a flag, and each piece of text takes the style in force
 * when it is reached. A tag that cannot be applied is no error: it goes through addText like other
 * text, brackets included.
 */
#include "engine/markup.hpp"

#include <algorithm>

#include "engine/number.hpp"

namespace velarion {
namespace {

constexpr unsigned largestSize = 500;

/// The value of `name="..."`, if it could be the name of an asset.
std::optional<std::string_view> spriteName(std::string_view attributes) {
    constexpr std::string_view key = "name=\"";
    const std::size_t start = attributes.find(key);
    if (start == std::string_view::npos || !attributes.ends_with('"')) return std::nullopt;
    std::string_view name = attributes.substr(start + key.size());
    // Nothing left means the quote at the end was the key's own opening one; a single character is
    // the closing quote of an empty name.
    if (name.size() < 2) return std::nullopt;
    name.remove_suffix(1);
    const auto allowed = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
    return std::ranges::all_of(name, allowed) ? std::optional(name) : std::nullopt;
}

template <class T>
bool close(std::vector<T>& open) {
    // A closing tag with nothing open still counts as a tag, so it vanishes from the text.
    if (!open.empty()) open.pop_back();
    return true;
}

class Parser {
public:
    std::vector<TextSpan> parse(std::string_view rest) {
        while (!rest.empty()) {
            // Searching from 1 skips a bracket at the front and makes every round consume
            // something. In "a<b>c" the rounds take "a", the tag "b", then "c"; in "<<b>" the
            // first bracket becomes text and the tag still works.
            const std::size_t next = std::min(rest.find_first_of("<>", 1), rest.size());
            const bool bracketed = rest.front() == '<' && next < rest.size() && rest[next] == '>';
            if (bracketed && applyTag(rest.substr(1, next - 1))) {
                rest.remove_prefix(next + 1);
            } else {
                // A refused tag such as "<x>" arrives in two pieces, "<x" and ">", which addText
                // joins again.
                addText(rest.substr(0, next));
                rest.remove_prefix(next);
            }
        }
        return std::move(spans_);
    }

private:
    bool applyTag(std::string_view tag) {
        if (tag == "/color") return close(colours_);
        if (tag == "/size") return close(sizes_);
        if (tag == "b" || tag == "/b") {
            // Bold does not nest: one closing tag ends it however many were opened.
            bold_ = tag == "b";
            return true;
        }
        const std::size_t equals = tag.find('=');
        return equals != std::string_view::npos && applyValue(tag.substr(0, equals), tag.substr(equals + 1));
    }

    bool applyValue(std::string_view key, std::string_view value) {
        if (key == "color") {
            const auto colour = parseColour(value);
            if (colour) colours_.push_back(*colour);
            return colour.has_value();
        }
        if (key == "size") {
            // Text that is not a whole number becomes 0 and is refused together with a real 0.
            const unsigned size = parseNumber<unsigned>(value).value_or(0);
            if (size == 0 || size > largestSize) return false;
            sizes_.push_back(static_cast<float>(size));
            return true;
        }
        const auto name = key == "sprite" ? spriteName(value) : std::nullopt;
        if (name) spans_.emplace_back(style()).sprite = *name;
        return name.has_value();
    }

    TextSpan style() const {
        TextSpan span{.bold = bold_};
        if (!colours_.empty()) span.colour = colours_.back();
        if (!sizes_.empty()) span.size = sizes_.back();
        return span;
    }

    void addText(std::string_view text) {
        const TextSpan now = style();
        const auto continues = [&](const TextSpan& last) {
            // Text never joins a picture's span, even in the same style, since a span is either
            // one or the other.
            return last.sprite.empty() && last.colour == now.colour && last.size == now.size &&
                   last.bold == now.bold;
        };
        if (spans_.empty() || !continues(spans_.back())) spans_.push_back(now);
        spans_.back().text += text;
    }

    std::vector<TextSpan> spans_;
    std::vector<Colour> colours_;
    std::vector<float> sizes_;
    bool bold_ = false;
};

}  // namespace

std::vector<TextSpan> parseMarkup(std::string_view markup) {
    return Parser().parse(markup);
}

std::optional<Colour> parseColour(std::string_view text) {
    // The named colours are light enough to read on ink, where the counters use them.
    if (text == "green") return Colour::hex(0x4be07a);
    if (text == "red") return Colour::hex(0xff6b6b);
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    // Six hexadecimal digits give at most 0xffffff, so the cast to int below cannot overflow.
    const auto rgb = parseNumber<unsigned>(text.substr(1), 16);
    return rgb ? std::optional(Colour::hex(static_cast<int>(*rgb))) : std::nullopt;
}

}  // namespace velarion
