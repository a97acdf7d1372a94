// Two pages of maps: the tabs are stops on a route, and beside them stands the picked map's panel.
#include <fmt/core.h>

#include "menu/decoration.hpp"
#include "menu/map_panels.hpp"
#include "scenes/menu/screens.hpp"

namespace velarion::menu {
namespace {

using Cam = mainMenuCam;

// One row per map: where its stop lies on the track and which handlers its buttons call. addPage
// keeps the table's order, so that is also the order of the track, and addTutorialArrow counts on
// the tutorial being the first row.
struct Stop {
    Map map;
    Shape shape;
    Vec2 at;
    Named<Cam> tab;
    Named<Cam> play;
    Named<PlayGames> achievement;
    // Left empty for the tutorial and europa. addMoneyLock binds it without a check, so a row
    // whose MapInfo has bought set must name a handler here.
    Named<unlockMapsBtn> unlock{};
};

// clang-format off
constexpr std::array<Stop, allMaps.size()> stops{{
    {Map::tutorial, Shape::kruh, {-520, 180}, {"TutorialBtn", &Cam::TutorialBtn},
     {"TutorialPlayBTN", &Cam::TutorialPlayBTN},
     {"UnlockAchievement_Tutorial", &PlayGames::UnlockAchievement_Tutorial}},
    {Map::europa, Shape::stvorec, {-520, 80}, {"EurropeBtn", &Cam::EurropeBtn},
     {"EuropePlayBTN", &Cam::EuropePlayBTN},
     {"UnlockAchievement_Europe", &PlayGames::UnlockAchievement_Europe}},
    {Map::middleEarth, Shape::trojuholnik, {-470, -20}, {"MiddleEarthBtn", &Cam::MiddleEarthBtn},
     {"MiddleEarthPlayBTN", &Cam::MiddleEarthPlayBTN},
     {"UnlockAchievement_Rome", &PlayGames::UnlockAchievement_Rome},
     {"UnlockRome", &unlockMapsBtn::UnlockRome}},
    {Map::USA, Shape::sestuholnik, {-470, -120}, {"USABtn", &Cam::USABtn},
     {"USAPlayBTN", &Cam::USAPlayBTN},
     {"UnlockAchievement_USA", &PlayGames::UnlockAchievement_USA},
     {"UnlockUSA", &unlockMapsBtn::UnlockUSA}},
    {Map::russia, Shape::kosostvorec, {-520, -220}, {"RussiaBtn", &Cam::RussiaBtn},
     {"RussiaPlayBTN", &Cam::RussiaPlayBTN},
     {"UnlockAchievement_Russia", &PlayGames::UnlockAchievement_Russia},
     {"UnlockRussia", &unlockMapsBtn::UnlockRussia}},
    {Map::africa, Shape::stvrtkruh, {-470, 160}, {"AfricaBtn", &Cam::AfricaBtn},
     {"AfricaPlayBTN", &Cam::AfricaPlayBTN},
     {"UnlockAchievement_Africa", &PlayGames::UnlockAchievement_Africa},
     {"UnlockAfrica", &unlockMapsBtn::UnlockAfrica}},
    {Map::mexico, Shape::polkruh, {-520, 40}, {"MexicoBtn", &Cam::MexicoBtn},
     {"MexicoPlayBTN", &Cam::MexicoPlayBTN},
     {"UnlockAchievement_Mexico", &PlayGames::UnlockAchievement_Mexico},
     {"UnlockMexico", &unlockMapsBtn::UnlockMexico}},
    {Map::asia, Shape::kriz, {-520, -80}, {"AsiaBtn", &Cam::AsiaBtn},
     {"AsiaPlayBTN", &Cam::AsiaPlayBTN},
     {"UnlockAchievement_Asia", &PlayGames::UnlockAchievement_Asia},
     {"UnlockAsia", &unlockMapsBtn::UnlockAsia}},
    {Map::australia, Shape::kruh, {-470, -200}, {"AustraliaBtn", &Cam::AustraliaBtn},
     {"AustraliaPlayBTN", &Cam::AustraliaPlayBTN},
     {"UnlockAchievement_Australia", &PlayGames::UnlockAchievement_Australia},
     {"UnlockAustralia", &unlockMapsBtn::UnlockAustralia}},
}};
// clang-format on

constexpr float columnX = 218;
constexpr Vec2 actionAt{columnX, -164};
constexpr Vec2 actionSize{264, 72};

/// From stop to stop as a track would run: at 45 degrees, then straight down.
std::vector<Vec2> trackThrough(const std::vector<Stop>& page) {
    // The page must not be empty, as front() on an empty vector is undefined. The loop's first
    // pass measures the first stop against itself and merely repeats its point, which leaves the
    // track's shape as it is.
    std::vector<Vec2> points{page.front().at};
    for (const Stop& stop : page) {
        const Vec2 from = points.back();
        // The corner lies as far down as the next stop lies sideways. From (-520, 80) to (-470,
        // -20) the shift is 50, so the corner is (-470, 30) and the last 50 run straight down. A
        // stop must lie at least that far below the one before, or the final leg would turn back
        // up.
        points.emplace_back(stop.at.x, from.y - std::abs(stop.at.x - from.x));
        points.push_back(stop.at);
    }
    return points;
}

/// Returns the tab's airport.
Object& addTab(const Menu& menu, Object& screen, const Stop& stop) {
    constexpr Vec2 size{230, 76};
    // The airport's centre within the tab, 38 in from the left edge: 38 - 115 = -77. Taking it off
    // the stop's place puts the airport, not the tab, on the track: for x = -520 the tab's centre
    // is at -443 and the airport is back at -520.
    constexpr Vec2 airportAt{38 - size.x / 2, 0};
    Object& tab = screen.addChild("Tab", stop.at - airportAt, size);
    stop.tab.bind(tab.add<Button>(), menu.camera);

    Object& letisko = tab.addChild("Airport", airportAt);
    Object& marker = letisko.addChild(Cam::markerName, {}, Vec2(60));
    auto& ring = marker.add<Image>(Sprite::pill());
    ring.rimWidth = 5;
    ring.rimColour = theme::green;
    marker.setActive(stop.map == pageOf(stop.map).opensOn);
    airport(letisko, stop.shape, {});

    const MapInfo& info = mapInfo(stop.map);
    Label& name = label(tab, info.shownName, {48, 0}, {150, 40}, flushLeft({.size = 28}));
    // bought points to a member of the saved data and is null for maps that are not sold. The
    // colour is read again each frame, so it follows a purchase by itself. The lambda keeps info
    // by reference, so mapInfo has to hand out an entry that lasts.
    if (info.bought) {
        everyFrame(tab,
                   [&name, &info] { name.colour = savedData().*info.bought ? theme::ink : theme::muted; });
    }
    return letisko;
}

MapPanel& addMoneyLock(const Menu& menu, Object& panel, const Stop& stop) {
    Button& unlock = button(panel, "Unlock", actionAt, actionSize, dark, "lock");
    stop.unlock.bind(unlock, menu.shop);
    Label& price = label(unlock.object(), fmt::format(R"(<sprite="coin" name="coin"> {})", priceOf(stop.map)),
                         {0, 72}, {actionSize.x, 48}, {.size = 34});
    price.setRichText(true);

    auto& lock = panel.add<levelLockMoneyOpening>();
    lock.zamok = Sprite::art("padlock");
    lock.btnUnlock = unlock.object();
    return lock;
}

MapPanel& addProgressLock(Object& panel) {
    auto& lock = panel.add<levelLock>();
    lock.klatka = Sprite::art("barrier");
    return lock;
}

Object& addPanel(const Menu& menu, Object& screen, const Stop& stop, const LoadingScreen& loading) {
    Object& panel = card(screen, {150, -20}, {780, 480});
    panel.addChild(MapPanel::pictureName, {-150, 0}, MapPanel::pictureSize).add<Image>();
    Label& record = label(panel, "", {columnX + 4, 70}, {272, 240},
                          flushLeft({.size = 24, .verticalAlign = VerticalAlign::top}));
    record.bestFit = true;
    // A rule in the blank line under the map's name.
    panel.addChild("Rule", {columnX, 144}, {actionSize.x, 3}).add<Image>(Sprite::pill(theme::ground));
    record.object().add<textyPreMapy>().map = stop.map;

    Button& play = button(panel, "Play", actionAt, actionSize, primary, "play");
    stop.play.bind(play, menu.camera);
    // The map is captured by value because stop lies in addPage's local vector, which is gone
    // before a press can come. The camera's handler is added ahead of this condition, the
    // achievement and the loading screen after it; keep that order.
    play.onClick.onlyIf([&camera = menu.camera, map = stop.map] { return camera.startedMap() == map; });
    stop.achievement.bind(play, menu.games);
    loading.follow(play, stop.map);

    // A map with a bought member gets the lock with the Unlock button, which lies exactly where
    // Play does; the others get the lock without a button. Both come back as MapPanel, so the
    // fields below are filled once for either kind.
    MapPanel& lock = mapInfo(stop.map).bought ? addMoneyLock(menu, panel, stop) : addProgressLock(panel);
    lock.map = stop.map;
    lock.mapa = mapPicture(stop.map);
    lock.text = record;
    lock.btnPlay = play.object();
    return panel;
}

Object& addPage(const Menu& menu, const MapPage& page) {
    Object& screen = addScreen(menu.scene, page.screen);
    const LoadingScreen loading(menu.scene, page.loading);

    std::vector<Stop> onPage;
    // Pages are compared by address, so page has to be the very element of mapPages that pageOf
    // refers to. A copy would match no stop and leave trackThrough with an empty list.
    std::ranges::copy_if(stops, std::back_inserter(onPage),
                         [&](const Stop& stop) { return &pageOf(stop.map) == &page; });
    route(screen, trackThrough(onPage), theme::green);
    for (const Stop& stop : onPage) {
        // Braces evaluate from left to right, so the panel is created before the tab. The camera
        // gets the tab's airport, not the tab itself.
        menu.camera.maps[stop.map] = {addPanel(menu, screen, stop, loading), addTab(menu, screen, stop)};
    }
    return screen;
}

/// Points a newcomer to the tutorial. Its holder has the world's scale and height, as the arrow needs.
void addTutorialArrow(Object& screen) {
    Object& holder = screen.addChild("Arrow holder");
    holder.localScale = Vec2(uiUnitsPerWorldUnit);
    // The holder's scale cancels this division, so the arrow's centre ends up at (-520, 234) in
    // the screen's units: 54 above the tutorial's stop and 16 above the top edge of its tab.
    const Vec2 aboveTab = (stops.front().at + Vec2(0, 54)) / uiUnitsPerWorldUnit;
    Object& arrow = picture(holder, "arrow-down", aboveTab, Vec2(0.8f), theme::red).object();
    arrow.add<downArrow>();
    // Runs on the holder, which stays active while the arrow is switched off and on.
    everyFrame(holder, [&arrow] { arrow.setActive(savedData().bestScore == 0); });
}

}  // namespace

void addMapPages(const Menu& menu) {
    Object& first = addPage(menu, mapPages[0]);
    titleBar(first, "Maps").onClick.add("BackfromPlayBtn", menu.camera, &Cam::BackfromPlayBtn);
    nextButton(first).onClick.add("NextBtn", menu.camera, &Cam::NextBtn);
    menu.shop.moneyTxtholder = cornerPurse(first);
    addTutorialArrow(first);

    Object& second = addPage(menu, mapPages[1]);
    titleBar(second, "More maps").onClick.add("backBtntoPlay", menu.camera, &Cam::backBtntoPlay);
    menu.shop.moneyTxtholder2 = cornerPurse(second);
}

}  // namespace velarion::menu
