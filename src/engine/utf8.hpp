// Just enough UTF-8 for typed text.
#pragma once

#include <string>
#include <string_view>

namespace velarion::utf8 {

inline constexpr char32_t replacement = 0xfffd;

/// Removes the first character from a non-empty text and returns it; a malformed byte gives `replacement`.
char32_t take(std::string_view& text);

std::size_t length(std::string_view text);

/// Appends the well-formed, printable characters of `typed` while `text` is shorter than `maxLength`.
void appendPrintable(std::string& text, std::string_view typed, std::size_t maxLength);

void dropLast(std::string& text);

}  // namespace velarion::utf8
