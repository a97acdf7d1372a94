// The few pieces that every screen is made of. Places are in the parent's UI units, from its centre
// with y up; what is made later lies on top.
#pragma once

#include <functional>
#include <string>

#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/label.hpp"
#include "engine/object.hpp"
#include "engine/text_field.hpp"
#include "save/purse_counters.hpp"
#include "scenes/theme.hpp"

namespace velarion::widgets {

struct TextStyle {
    float size = 24;
    Colour colour = theme::ink;
    Align align = Align::centre;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    bool bold = true;
};

struct ButtonStyle {
    Colour fill;
    Colour content;
};

/// For the one thing a screen wants pressed.
inline constexpr ButtonStyle primary{theme::red, white};
/// On the map or the menu's ground.
inline constexpr ButtonStyle plain{white, theme::ink};
/// On a white card.
inline constexpr ButtonStyle quiet{theme::ground, theme::ink};
inline constexpr ButtonStyle dark{theme::ink, white};

/// An empty object held to a corner or edge of the window ({-1, 1} is top left), inside the margin.
Object& corner(Object& parent, Vec2 anchor);

/// Gives an existing object a label.
Label& addLabel(Object& object, std::string_view text, const TextStyle& style = {});
Label& label(Object& parent, std::string_view text, Vec2 at, Vec2 size, const TextStyle& style = {});

Image& picture(Object& parent, const std::string& art, Vec2 at, Vec2 size, Colour tint = white);

/// Raised surfaces, which take the presses that fall on them.
Object& card(Object& parent, Vec2 at, Vec2 size, Colour fill = white);
Object& pill(Object& parent, Vec2 at, Vec2 size, Colour fill = white);

inline constexpr Vec2 largerThanAnyWindow{20000, 20000};
/// Dims and blocks the whole window.
Image& overlay(Object& parent, float alpha);

/// A raised, empty button with corners of that radius.
Button& surfaceButton(Object& parent, Vec2 at, Vec2 size, Sprite sprite);
/// A pill with a caption, and on its left one of the "icons/" if one is named.
Button& button(Object& parent, std::string_view caption, Vec2 at, Vec2 size, ButtonStyle style,
               const std::string& icon = {});
Button& iconButton(Object& parent, const std::string& icon, Vec2 at, ButtonStyle style = plain,
                   float diameter = theme::barHeight);

TextField& textField(Object& parent, std::string_view placeholder, Vec2 at, Vec2 size);

inline constexpr Vec2 purseSize{290, theme::barHeight};
/// The money and ticket counters on an ink pill; one component serves both.
txtMoneyAndTicket& purse(Object& parent, Vec2 at);

/// Makes every graphic below `leader`'s object fade along with it.
void fadeTogether(Graphic& leader);

/// Keeps a picture or a caption in step with the game. `refresh` may use anything in the scene.
void everyFrame(Object& object, std::function<void()> refresh);

}  // namespace velarion::widgets
