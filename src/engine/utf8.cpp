/*
 * Decodes, counts and edits text by whole characters. Everything rests on take(), which consumes
 * at least one byte per call, so loops over malformed input still end.
 */
#include "engine/utf8.hpp"

#include <array>
#include <bit>

namespace velarion::utf8 {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

bool isPrintable(char32_t character) {
    return character != replacement && character >= 0x20 && (character < 0x7f || character > 0x9f);
}

}  // namespace

char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence length: 0xe2 has three, so two bytes follow. A stray
    // continuation byte has one and is refused below.
    const auto leadingOnes = static_cast<std::size_t>(std::countl_one(lead));
    if (leadingOnes == 0) return lead;
    const std::size_t following = leadingOnes - 1;
    if (following < 1 || following > 3 || text.size() < following) return replacement;

    char32_t character = lead & (0x7fU >> leadingOnes);
    for (const char byte : text.substr(0, following)) {
        // Only the lead byte has been consumed here, so decoding resumes at the byte that broke
        // the sequence.
        if (!isContinuation(byte)) return replacement;
        character = character << 6 | (static_cast<unsigned char>(byte) & 0x3fU);
    }
    text.remove_prefix(following);

    // Rejects characters written in more bytes than they need: 0xc0 0x80 decodes to 0, below the
    // 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 3> smallest{0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    return character < smallest[following - 1] || character > 0x10ffff || surrogate ? replacement : character;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); take(text)) ++count;
    return count;
}

void appendPrintable(std::string& text, std::string_view typed, std::size_t maxLength) {
    for (std::size_t count = length(text); count < maxLength && !typed.empty();) {
        const std::string_view before = typed;
        if (!isPrintable(take(typed))) continue;
        // What take() removed from the front is exactly this character's bytes, so they are copied
        // without encoding it again.
        text += before.substr(0, before.size() - typed.size());
        ++count;
    }
}

// Strips the trailing continuation bytes, then the lead byte before them.
void dropLast(std::string& text) {
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace velarion::utf8
