/*
 * Checks that markup becomes a list of styled spans, and that whatever is not a valid tag stays as
 * text.
 */
#include "engine/markup.hpp"

#include <gtest/gtest.h>

namespace velarion {
namespace {

TEST(Markup, TagsNestAndCloseOneAtATime) {
    const Colour blue = Colour::hex(0x0000ff);
    // Closing a colour restores the one around it and leaves the size alone, so the coin is blue
    // at size 30. The third colour close has nothing left to close and vanishes.
    const std::vector<TextSpan> expected{
        {.text = "a"},
        {.text = "b", .colour = blue},
        {.text = "c", .colour = parseColour("red"), .size = 30, .bold = true},
        {.sprite = "coin", .colour = blue, .size = 30},
        {.text = "d"},
    };
    EXPECT_EQ(parseMarkup("a<color=#0000ff>b<color=red><size=30><b>c</b></color>"
                          "<sprite=\"coin\" name=\"coin\"></size></color></color>d"),
              expected);
}

TEST(Markup, AnythingElseIsOrdinaryText) {
    for (const std::string text :
         {"<", ">", "<>", "1 < 2 > 0", "<<b", "<i>x", "<color=mauve>", "<color=#12345>", "<color=#-12345>",
          "<size=0>", "<size=-3>", "<size=99999999999>", "<sprite=\"x\" name=\"../save\">",
          "<sprite=name=\">"}) {
        // The input must come back whole, as one span.
        EXPECT_EQ(parseMarkup(text), std::vector{TextSpan{.text = text}}) << text;
    }
}

}  // namespace
}  // namespace velarion
