// What the menu's screens are made of, beyond the game's common widgets.
#pragma once

#include <vector>

#include "engine/line.hpp"
#include "menu/screens.hpp"
#include "scenes/map/looks.hpp"
#include "scenes/widgets.hpp"

namespace velarion::menu {

using namespace widgets;
using looks::uiUnitsPerWorldUnit;

inline constexpr TextStyle heading{.size = 36};
inline constexpr TextStyle note{.size = 19, .colour = theme::muted};

constexpr TextStyle flushLeft(TextStyle style) {
    style.align = Align::left;
    return style;
}

/// An object in the world, measured in UI units and framed by the screen's shot. The home screen lies
/// at the origin, and the others a window apart whatever the window's shape.
Object& addScreen(Scene& scene, Screen which);

/// A title at the top, and at the top left the back button that is returned.
Button& titleBar(Object& screen, std::string_view title);
/// At the right edge.
Button& nextButton(Object& screen);
/// At the top right.
Object& cornerPurse(Object& screen);

/// A track through points in the parent's units.
Line& route(Object& parent, std::vector<Vec2> points, Colour colour);
Object& airport(Object& parent, Shape shape, Vec2 at, float size = 40);
Sprite mapPicture(Map map);
void cloud(Object& parent, Vec2 at, float width);

/// One of the "icons/" on a pale disc, for a card.
void badge(Object& card, const std::string& icon, Vec2 at, float diameter);

/// A card over a dimmed window that takes every press. Both are switched by the card's parent, off for now.
Object& dialog(Object& panels, Vec2 size);
/// At the top right of a card.
Button& closeButton(Object& card);

/// A handler and its name, for tables.
template <class T>
struct Named {
    const char* name = nullptr;
    void (T::*method)() = nullptr;

    void bind(Button& button, T& component) const { button.onClick.add(name, component, method); }
};

}  // namespace velarion::menu
