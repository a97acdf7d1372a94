/*
 * Turns the spans of a label into runs with a place on the canvas. The text is cut into pieces and
 * measured, the pieces are gathered into lines, and the lines are aligned within the label's area,
 * after shrinking if best fit is asked for. Widths are measured once, before scaling, so the line
 * breaks are settled first and the scale is applied only during placement.
 */
#include "platform/render/text_layout.hpp"

#include <cmath>

#include "engine/utf8.hpp"

namespace velarion {
namespace {

// Height of a line, as a multiple of its size.
constexpr float lineSpacing = 1.3f;
// Room for an inline picture in ems. The renderer draws it one em wide and centred, which leaves
// 0.1 em on either side.
constexpr float spriteWidth = 1.2f;

struct Line {
    std::vector<TextRun> runs;
    /// Of its largest letters.
    float size = 0;
    float width = 0;
    /// Without the blanks at its end.
    float inkWidth = 0;
};

// Meant for pieces, where a blank stands alone; a run that `append` has joined may hold blanks
// anywhere.
bool isBlank(const TextRun& run) {
    return run.text.starts_with(' ');
}

bool isLineBreak(const TextRun& run) {
    return run.text.starts_with('\n');
}

bool separatesWords(const TextRun& run) {
    return isBlank(run) || isLineBreak(run);
}

// Spans are compared by address, so equal spans at different places in the label are still kept
// apart.
bool sameStyle(const TextRun& a, const TextRun& b) {
    return a.span == b.span && a.face == b.face;
}

/// Removes the next character, and returns it in a form that is safe to rasterise.
std::pair<char32_t, std::string_view> takeCharacter(std::string_view& text) {
    const std::string_view before = text;
    const char32_t character = utf8::take(text);
    if (character == utf8::replacement) return {character, "\xef\xbf\xbd"};
    if (character == '\t') return {' ', " "};
    // Other control characters come back with no bytes, and `cutIntoPieces` skips them.
    if (character < ' ' && character != '\n') return {character, ""};
    // What `take` removed from the front is the difference in length: 5 bytes before and 3 after
    // give a character of 2.
    return {character, before.substr(0, before.size() - text.size())};
}

/// Cuts the text at blanks, line breaks and changes of style.
std::vector<TextRun> cutIntoPieces(const draw::Text& text, Fonts& fonts) {
    std::vector<TextRun> pieces;
    for (const TextSpan& span : text.spans) {
        const float size = span.size.value_or(text.fontSize) * text.pixelsPerUnit;
        if (!span.sprite.empty()) pieces.push_back({&span, {}, "", size});
        for (std::string_view rest = span.text; !rest.empty();) {
            const auto [character, bytes] = takeCharacter(rest);
            if (bytes.empty()) continue;
            TextRun next{&span, fonts.faceFor(character, text.bold || span.bold), std::string(bytes), size};
            // Blanks and line breaks stay alone, even next to each other: two words with two
            // blanks between them make four pieces.
            if (pieces.empty() || !sameStyle(pieces.back(), next) || separatesWords(pieces.back()) ||
                separatesWords(next)) {
                pieces.push_back(std::move(next));
            } else {
                pieces.back().text += bytes;
            }
        }
    }
    for (TextRun& piece : pieces) {
        // Empty text marks an inline picture, as pieces of text hold at least one character.
        piece.width = piece.size * (piece.text.empty() ? spriteWidth : fonts.width(piece.face, piece.text));
    }
    return pieces;
}

// A word may consist of several pieces when its style or face changes midway, and it must not be
// torn apart there.
float firstWordWidth(std::span<const TextRun> pieces) {
    float width = 0;
    for (const TextRun& piece : pieces) {
        if (separatesWords(piece)) break;
        width += piece.width;
    }
    return width;
}

void append(Line& line, const TextRun& piece) {
    if (!line.runs.empty() && sameStyle(line.runs.back(), piece)) {
        line.runs.back().text += piece.text;
        line.runs.back().width += piece.width;
    } else {
        line.runs.push_back(piece);
    }
    line.size = std::max(line.size, piece.size);
    line.width += piece.width;
    // Blanks widen the line but not its ink. The next word brings the ink up to the full width, so
    // blanks between words do count.
    if (!isBlank(piece)) line.inkWidth = line.width;
}

std::vector<Line> breakIntoLines(std::span<const TextRun> pieces, float room, float labelSize) {
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (isLineBreak(pieces[i])) {
            // An empty line still needs a height, and takes it from the break that ends it.
            if (lines.back().runs.empty()) lines.back().size = pieces[i].size;
            lines.emplace_back();
            continue;
        }
        // Some ink on the line means that a piece came before this one, so `i - 1` is valid. It
        // also keeps a word wider than the room on its line instead of leaving an empty one above
        // it.
        const bool startsWord = lines.back().inkWidth > 0 && isBlank(pieces[i - 1]) && !isBlank(pieces[i]);
        // With a room of 100, a word of 60, a blank of 10 and a word of 40 need 110: the second
        // word moves down, and the blank stays behind.
        if (startsWord && lines.back().width + firstWordWidth(pieces.subspan(i)) > room) lines.emplace_back();
        append(lines.back(), pieces[i]);
    }
    // Reached with empty text or after a final line break. There is thus at least one line, which
    // `scaleToFit` and the caret rely on.
    if (lines.back().runs.empty()) lines.back().size = labelSize;
    return lines;
}

Vec2 blockSize(std::span<const Line> lines) {
    Vec2 size{};
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.size * lineSpacing};
    return size;
}

float scaleToFit(std::span<const Line> lines, Vec2 room) {
    // The air above the first line and below the last may hang over the edges.
    const Vec2 needed = blockSize(lines) - Vec2(0, lines.front().size * (lineSpacing - 1));
    // Shrinks but does not enlarge. Two lines of size 20 need 52 - 6 = 46, so a height of 23 gives
    // a scale of a half.
    return std::min({1.0f, room.x / needed.x, room.y / needed.y});
}

/// 0, a half and 1 for the three values of either alignment.
float share(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

/// `end` is on the baseline.
Bounds caretAt(Vec2 end, float size) {
    // Whole pixels give the caret sharp edges, and at least one keeps it visible in small text.
    const Vec2 extent = glm::max(glm::round(Vec2(0.08f, 1.05f) * size), 1.0f);
    const Vec2 corner = glm::round(end + Vec2(0.05f * size, -(Fonts::capHeight * size + extent.y) / 2));
    return {corner, corner + extent};
}

}  // namespace

TextLayout layOut(const draw::Text& text, Fonts& fonts) {
    const Vec2 room = text.area.size();
    // Best fit has unlimited room, so only line breaks in the text start a new line there.
    std::vector<Line> lines = breakIntoLines(cutIntoPieces(text, fonts), text.bestFit ? INFINITY : room.x,
                                             text.fontSize * text.pixelsPerUnit);
    const float scale = text.bestFit ? scaleToFit(lines, room) : 1;

    TextLayout layout;
    float top = text.area.min.y + (room.y - blockSize(lines).y * scale) * share(text.verticalAlign);
    for (Line& line : lines) {
        // It is the capitals that are centred in a line, whatever room the font leaves around them.
        const float size = line.size * scale;
        // Aligned by the ink, so that blanks at the end do not push the text aside.
        Vec2 pen{text.area.min.x + (room.x - line.inkWidth * scale) * share(text.align),
                 top + size * (lineSpacing + Fonts::capHeight) / 2};
        for (TextRun& run : line.runs) {
            run.size *= scale;
            run.width *= scale;
            run.origin = pen;
            pen.x += run.width;
            layout.runs.push_back(std::move(run));
        }
        // Each line overwrites the caret, which ends up behind the last one, after any blanks
        // there.
        layout.caret = caretAt(pen, size);
        top += size * lineSpacing;
    }
    return layout;
}

}  // namespace velarion
