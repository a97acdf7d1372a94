/*
 * Builds the credits screen: a title bar whose click goes back through the camera, and a card with
 * the icon on the left and the credits on the right. The credits are drawn as a vertical route
 * with one airport for each entry of the table.
 */
#include "scenes/menu/screens.hpp"

namespace velarion::menu {
namespace {

struct Credit {
    Shape shape;
    std::string_view what;
    std::string_view who;
};

constexpr std::array<Credit, 4> credits{{
    {Shape::kruh, "Game, art and sound", "The Velarion project"},
    {Shape::stvorec, "Libraries",
     "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, glm,\nnlohmann-json, libcurl, spdlog, fmt and CLI11"},
    {Shape::trojuholnik, "Lettering", "Quicksand, with DejaVu Sans for the letters it lacks"},
    {Shape::sestuholnik, "Map data", "Natural Earth, in the public domain"},
}};

}  // namespace

void addCredits(const Menu& menu) {
    Object& screen = addScreen(menu.scene, Screen::credits);
    titleBar(screen, "Credits")
        .onClick.add("BackfromCreditsBtn", menu.camera, &mainMenuCam::BackfromCreditsBtn);

    Object& sheet = card(screen, {0, -20}, {1060, 540});
    picture(sheet, "icon", {-360, 70}, Vec2(190));
    label(sheet, "Velarion", {-360, -70}, {280, 60}, {.size = 48});
    label(sheet, "Thank you for flying with us", {-360, -116}, {300, 30}, note);

    constexpr float x = -140;
    constexpr float spacing = 124;
    float y = 200;
    // The route ends at the last airport: four entries put it at 200 - 124 * 3 = -172. A fifth
    // would stand at -296, below the card's lower edge at -270, so a longer table needs a smaller
    // spacing.
    route(sheet, {{x, y}, {x, y - spacing * (credits.size() - 1)}}, theme::purple);
    for (const Credit& credit : credits) {
        airport(sheet, credit.shape, {x, y});
        label(sheet, credit.what, {x + 344, y}, {600, 40}, flushLeft({.size = 26}));
        label(sheet, credit.who, {x + 344, y - 54}, {600, 64},
              flushLeft({.size = 21, .colour = theme::muted, .verticalAlign = VerticalAlign::top}));
        y -= spacing;
    }
}

}  // namespace velarion::menu
