#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace velarion {

/// The number that the whole text spells, if it fits the type. No blanks and no plus sign; `base` is
/// for whole numbers that are not decimal.
template <class Number, class... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base...);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

}  // namespace velarion
