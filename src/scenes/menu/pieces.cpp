/*
 * Supplies the parts that the menu's screens share. addScreen lays a screen out in the world at UI
 * scale and gives it a virtual camera, whose priority decides whether the scene starts on it. The
 * helpers for bars, dialogs and pictures hang their parts on a given parent; those that make a
 * button return it without a handler, for the caller to bind.
 */
#include "scenes/menu/pieces.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"

namespace velarion::menu {
namespace {

/// In windows from the home screen. Screens that lead to each other are neighbours.
Vec2 placeOf(Screen screen) {
    // There is no default, so a screen left out here would fall through to {0, 0} and lie on top
    // of home.
    switch (screen) {
        case Screen::home: return {0, 0};
        case Screen::credits: return {-1, 0};
        case Screen::maps1: return {1, 0};
        case Screen::maps2: return {2, 0};
        case Screen::loading1: return {1, 1};
        case Screen::loading2: return {2, 1};
        case Screen::pilots1: return {-1, -1};
        case Screen::pilots2: return {0, -1};
        case Screen::market: return {1, -1};
        case Screen::settings: return {0, 1};
    }
    return {};
}

}  // namespace

Object& addScreen(Scene& scene, Screen which) {
    constexpr float gap = 120;
    constexpr float shotHeight = Viewport::sheet.y / uiUnitsPerWorldUnit;
    Object& scaled = scene.create("Screen");
    scaled.localScale = Vec2(1 / uiUnitsPerWorldUnit);
    Object& screen = scaled.addChild("Shot", placeOf(which) * gap);
    // An anchor of 1 is the window's edge, half a window from its centre, so doubling the place
    // gives whole windows. maps2 at {2, 0} gets the anchor {4, 0}, two windows across, on top of
    // its 240 units of gap.
    screen.anchor = placeOf(which) * 2.0f;
    screen.setTag(shotTag(static_cast<int>(which)));
    // Only home starts with shownPriority, so the scene opens on it.
    screen.add<VirtualCamera>(which == Screen::home ? shownPriority : leftPriority, shotHeight);
    return screen;
}

Button& titleBar(Object& screen, std::string_view title) {
    constexpr float middle = theme::barHeight / 2;
    Object& topLeft = corner(screen, {-1, 1});
    // The label is centred on its position: 220 less half its width of 400 starts the title 20
    // past the back button's square.
    label(topLeft, title, {theme::barHeight + 220, -middle}, {400, theme::barHeight}, flushLeft(heading));
    return iconButton(topLeft, "back", {middle, -middle});
}

Button& nextButton(Object& screen) {
    return iconButton(corner(screen, {1, 0}), "next", {-theme::barHeight / 2, 0});
}

Object& cornerPurse(Object& screen) {
    return purse(corner(screen, {1, 1}), -purseSize / 2.0f).object();
}

Line& route(Object& parent, std::vector<Vec2> points, Colour colour) {
    auto& line = parent.addChild("Route").add<Line>(8.0f, colour);
    line.points = std::move(points);
    line.local = true;
    return line;
}

Object& airport(Object& parent, Shape shape, Vec2 at, float size) {
    return parent.addChild("Airport", at, Vec2(size)).add<Image>(looks::airport(shape)).object();
}

Sprite mapPicture(Map map) {
    return Sprite::art(fmt::format("maps/{}", mapInfo(map).asset));
}

void cloud(Object& parent, Vec2 at, float width) {
    picture(parent, "fair-cloud", at, {width, width / 2});
}

void badge(Object& card, const std::string& icon, Vec2 at, float diameter) {
    card.addChild("Badge", at, Vec2(diameter)).add<Image>(Sprite::pill(theme::ground));
    picture(card, "icons/" + icon, at, Vec2(diameter * 0.54f), theme::violet);
}

Object& dialog(Object& panels, Vec2 size) {
    Object& whole = panels.addChild("Dialog");
    whole.setActive(false);
    overlay(whole, 0.55f);
    return card(whole, {}, size);
}

Button& closeButton(Object& card) {
    // For a card of 560 by 520 this gives (234, 214), which is 46 in from the right and the top
    // edge.
    return iconButton(card, "close", card.size / 2.0f - 46.0f, quiet);
}

}  // namespace velarion::menu
