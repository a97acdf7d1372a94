// The game's face: a globe, and a route out to it from each of the three big buttons.
#include "menu/decoration.hpp"
#include "scenes/menu/screens.hpp"

namespace velarion::menu {
namespace {

// The left edge shared by the big buttons. Play is 320 wide and centred at left + 160, the other
// two are 240 wide at left + 120, so a change of width needs a change of centre.
constexpr float left = -570;
constexpr Vec2 globeAt{270, -6};
constexpr Vec2 playAt{left + 160, 10};
constexpr Vec2 creditsAt{left + 120, -80};
constexpr Vec2 closeAt{left + 120, -152};
constexpr Vec2 triangleAt{250, 130};
constexpr Vec2 circleAt{410, 190};
constexpr Vec2 squareAt{400, 10};
constexpr Vec2 hexagonAt{346, -86};

struct Flight {
    Object& line;
    Object& plane;
};

/// Flights work in world units. The plane waits on the leg that its first lap begins with.
Flight addFlight(Scene& scene, Colour colour, Vec2 parkedAt, std::vector<Vec2> points) {
    // The points arrive by value, so they can be scaled in place and then moved into the line.
    for (Vec2& point : points) point /= uiUnitsPerWorldUnit;
    Object& line = scene.create("Line");
    line.add<Line>(looks::trackWidth, colour).points = std::move(points);
    Object& parked = scene.create("Plane", parkedAt / uiUnitsPerWorldUnit);
    looks::addPlane(parked, colour, 1.4f);
    // One quarter turn suits all three planes, because each first leg runs level from left to
    // right.
    parked.localRotation = rotationZ(-90);
    return {line, parked};
}

// The larger halo goes down first and the globe last, all on one centre. Where the halos overlap
// their tints add up, 0.16 and 0.26 giving about 0.38, so the glow deepens towards the globe.
void addGlobe(Object& screen) {
    screen.addChild("Halo", globeAt, Vec2(760)).add<Image>(Sprite::pill(theme::sea.withAlpha(0.16f)));
    screen.addChild("Halo", globeAt, Vec2(668)).add<Image>(Sprite::pill(theme::sea.withAlpha(0.26f)));
    picture(screen, "globe", globeAt, Vec2(590));
    cloud(screen, {40, 196}, 130);
    cloud(screen, {535, -130}, 150);
    cloud(screen, {-130, 300}, 70);
}

/// A lap ends under an airport and begins again under the button, so the plane is never seen to jump.
onBtnhower& addFlights(const Menu& menu, Object& screen) {
    const Flight play = addFlight(menu.scene, theme::red, {-190, 10},
                                  {playAt, {-50, 10}, {70, 130}, triangleAt, {350, 130}, circleAt});
    const Flight credits = addFlight(menu.scene, theme::yellow, {-250, -80},
                                     {creditsAt, {-250, -80}, {40, -80}, {130, 10}, squareAt});
    // This one is flown from its last point to its first.
    const Flight close = addFlight(menu.scene, theme::blue, {-140, -152},
                                   {hexagonAt, {280, -152}, {0, -152}, {-140, -152}, closeAt});

    // Each airport stands at the far end of a route, except the triangle, which the Play route
    // passes on its way to the circle. The triangle also goes into the decoration, with the three
    // planes.
    airport(screen, Shape::kruh, circleAt, 46);
    airport(screen, Shape::stvorec, squareAt, 46);
    airport(screen, Shape::sestuholnik, hexagonAt, 46);
    const HomeDecoration decoration{airport(screen, Shape::trojuholnik, triangleAt, 48), play.plane,
                                    credits.plane, close.plane};
    menu.adverts.decoration = menu.consent.decoration = decoration;

    auto& flights = screen.add<onBtnhower>();
    // Each number pairs a line with the plane parked on it, so the two lists must keep the same
    // order.
    flights.lr1 = play.line;
    flights.lr2 = credits.line;
    flights.lr3 = close.line;
    flights.plane1 = play.plane;
    flights.plane2 = credits.plane;
    flights.plane3 = close.plane;
    flights.speed = 3.5f;
    return flights;
}

// Hovering a button calls into flights, which therefore has to exist first. Play alone also
// reports when the pointer leaves.
void addMainButtons(const Menu& menu, Object& screen, onBtnhower& flights) {
    Button& play = button(screen, "Play", playAt, {320, 88}, primary, "play");
    play.onClick.add("playBtn", menu.camera, &mainMenuCam::playBtn);
    play.onEnter.add("linePlay", flights, &onBtnhower::linePlay);
    play.onLeave.add("playHoverGone", flights, &onBtnhower::playHoverGone);

    Button& credits = button(screen, "Credits", creditsAt, {240, 58}, plain, "info");
    credits.onClick.add("creditsBtn", menu.camera, &mainMenuCam::creditsBtn);
    credits.onEnter.add("lineCredit", flights, &onBtnhower::lineCredit);

    Button& close = button(screen, "Close", closeAt, {240, 58}, plain, "close");
    close.onClick.add("closeBtn", menu.camera, &mainMenuCam::closeBtn);
    close.onEnter.add("lineClose", flights, &onBtnhower::lineClose);
    close.object().add<quit_game>();
}

void addShortcuts(const Menu& menu, Object& screen) {
    Vec2 at{left + 32, -260};
    // The caption is placed from the current spot before std::exchange hands that spot to the
    // button and moves on by 122. The calls below therefore run from left to right, at x = -538,
    // -416, -294 and -172, and their order is the order on screen.
    const auto shortcut = [&](const std::string& icon, std::string_view caption) -> Button& {
        label(screen, caption, at - Vec2(0, 50), {130, 24}, {.size = 16, .colour = theme::muted});
        return iconButton(screen, icon, std::exchange(at, at + Vec2(122, 0)), plain, 64);
    };
    leadToMarket(menu, shortcut("market", "Market"));
    shortcut("trophy", "Leaderboard").onClick.add("ShowLeaderboard", menu.games, &PlayGames::ShowLeaderboard);
    shortcut("medal", "Achievements")
        .onClick.add("ShowAchievements", menu.games, &PlayGames::ShowAchievements);
    shortcut("settings", "Settings")
        .onClick.add("settingsPlaceBtn", menu.camera, &mainMenuCam::settingsPlaceBtn);
}

void addPilotButton(const Menu& menu, Object& screen) {
    // The offset is half the button's size, 96 of 192 and 36 of 72, which sets its outer edges on
    // the corner itself. Change the two together; the advert button at the opposite corner follows
    // the same rule.
    Button& pilot = surfaceButton(corner(screen, {-1, 1}), {96, -36}, {192, 72}, Sprite::pill());
    pilot.onClick.add("profileBtn", menu.camera, &mainMenuCam::profileBtn);
    menu.pilots.AktualnyProfil = picture(pilot.object(), "pilots/0", {-60, 0}, Vec2(62)).object();
    label(pilot.object(), "Pilots", {28, 0}, {110, 40});
}

void addAdvertButton(const Menu& menu, Object& screen) {
    Button& advert =
        surfaceButton(corner(screen, {1, -1}), {-80, 26}, {160, 52}, Sprite::pill(theme::violet));
    advert.onClick.add("nextReward", menu.adverts, &AdsManager::nextReward);
    picture(advert.object(), "icons/advert", {-44, 0}, Vec2(30));
    // The button is shared out: the adverts hold its label, which starts empty, and the consent
    // holds the whole object.
    menu.adverts.txt = label(advert.object(), "", {20, 0}, {90, 40}, {.colour = white});
    menu.consent.adsBtn = advert.object();
}

}  // namespace

void addHome(const Menu& menu) {
    Object& screen = addScreen(menu.scene, Screen::home);
    addGlobe(screen);
    label(screen, "Velarion", {left + 280, 178}, {570, 140}, flushLeft({.size = 112}));
    label(screen, theme::motto, {left + 280, 104}, {556, 36},
          flushLeft({.size = 24, .colour = theme::muted}));

    // The argument is evaluated before the call, so the routes and their airports are in place
    // before the buttons are added.
    addMainButtons(menu, screen, addFlights(menu, screen));
    addShortcuts(menu, screen);
    addPilotButton(menu, screen);
    addAdvertButton(menu, screen);
    cornerPurse(screen);
}

}  // namespace velarion::menu
