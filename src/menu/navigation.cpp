/*
 * Shows screens by camera priority: every screen keeps its own shot, and show() raises one and
 * lowers the rest. Map buttons switch panels within one page of maps, while play buttons settle
 * the map and load it after a pause. The market button also starts a routine that polls the web
 * clock frame by frame and hands the day to `dailyRewards` on the same object.
 */
#include "menu/navigation.hpp"

#include <nlohmann/json.hpp>

#include "engine/number.hpp"
#include "menu/daily_rewards.hpp"
#include "services/web_clock.hpp"

namespace velarion {
namespace {

/// What matters in the web clock's reply; empty if it is not there.
struct TimeData {
    std::string datetime;
};

TimeData parseTimeData(const std::string& body) {
    const auto reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    // A body that is not JSON parses to a discarded value, on which find() gives end(), as on
    // anything but an object.
    const auto member = reply.find("datetime");
    if (member == reply.end() || !member->is_string()) return {};
    return {member->get<std::string>()};
}

}  // namespace

void mainMenuCam::start() {
    engine().clock.timeScale = 1;
    for (const MapPage& page : mapPages) showPanel(page.opensOn);
}

void mainMenuCam::show(Screen screen) {
    // All the others are lowered: a press during a glide may come from a screen that was already left.
    for (int shot = 1; shot <= screenCount; ++shot) {
        setShotPriority(shotTag(shot), Screen{shot} == screen ? shownPriority : leftPriority);
    }
}

void mainMenuCam::marketPlaceBtn() {
    show(Screen::market);
    startRoutine(GetRealDateTimeFromAPI());
}

void mainMenuCam::pick(Map map) {
    // The map already picked makes no click and changes nothing.
    if (maps.at(map).panel->activeSelf()) return;
    showPanel(map);
    letiska_pre_estetiku_koncove_oznacenia();
}

void mainMenuCam::showPanel(Map map) {
    for (const auto& [other, choice] : maps) {
        // Panels of the other page are left alone, so each page keeps its own pick.
        if (pageOf(other).screen == pageOf(map).screen) choice.panel->setActive(other == map);
    }
}

void mainMenuCam::letiska_pre_estetiku_koncove_oznacenia() {
    // Markers copy the state of the panels, so showPanel() has to run first.
    for (const auto& [map, choice] : maps)
        choice.letisko->child(markerName).setActive(choice.panel->activeSelf());
    click();
}

void mainMenuCam::play(Map map) {
    // Later presses start no second load; they only bring back the loading screen of the first
    // map.
    if (!startedMap_) {
        startedMap_ = map;
        startRoutine(loadSceneAfter(1.7f, std::string(mapInfo(map).sceneName)));
    }
    show(pageOf(*startedMap_).loading);
}

Routine mainMenuCam::GetRealDateTimeFromAPI() {
    const std::unique_ptr<WebRequest> request = engine().service<WebClock>().ask();
    if (!request) co_return;
    while (!request->done()) co_await nextFrame();

    const auto body = request->body();
    if (!body) co_return;
    if (const auto day = dajMiDen(parseTimeData(*body).datetime))
        object().get<dailyRewards>().dnesnyDen = *day;
}

std::optional<int> mainMenuCam::dajMiDen(std::string_view datumAcas) {
    // In "2024-03-17T09:30" characters 8 and 9 are "17", which gives 17. Text that is no number
    // becomes 0 and fails the range check below.
    if (datumAcas.size() < 10) return std::nullopt;
    const int day = parseNumber<int>(datumAcas.substr(8, 2)).value_or(0);
    if (day < 1 || day > 31) return std::nullopt;
    return day;
}

}  // namespace velarion
