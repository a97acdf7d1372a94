#pragma once

#include <map>
#include <optional>
#include <string>

#include "menu/record_reader.hpp"
#include "menu/screens.hpp"

namespace velarion {

/// Moves the camera between the menu's screens, picks and starts maps, and asks the web clock for the
/// day. Its object also carries `dailyRewards`.
class mainMenuCam : public RecordReader {
public:
    struct MapChoice {
        Ref<Object> panel;
        /// The airport on the map's tab, whose child `markerName` shows that the map is picked.
        Ref<Object> letisko;
    };
    /// "End, green circle".
    static constexpr const char* markerName = "koniec kruhZelena";

    std::map<Map, MapChoice> maps;
    std::string socialPage;

    void playBtn() { show(Screen::maps1); }
    void creditsBtn() { show(Screen::credits); }
    void profileBtn() { show(Screen::pilots1); }
    void marketPlaceBtn();
    void settingsPlaceBtn() { show(Screen::settings); }
    void BackfromPlayBtn() { show(Screen::home); }
    void BackfromCreditsBtn() { show(Screen::home); }
    void BackfromProfileBtn() { show(Screen::home); }
    void BackfromProfile2Btn() { show(Screen::pilots1); }
    void BackfromMarketPlaceBtn() { show(Screen::home); }
    void BackfromSettingsBtn() { show(Screen::home); }
    void NextToProfile2Btn() { show(Screen::pilots2); }
    void NextBtn() { show(Screen::maps2); }
    void backBtntoPlay() { show(Screen::maps1); }
    void closeBtn() { engine().quit(); }
    void Instagram() { openWebPage(socialPage); }

    void TutorialBtn() { pick(Map::tutorial); }
    void EurropeBtn() { pick(Map::europa); }
    void MiddleEarthBtn() { pick(Map::middleEarth); }
    void USABtn() { pick(Map::USA); }
    void RussiaBtn() { pick(Map::russia); }
    void AfricaBtn() { pick(Map::africa); }
    void MexicoBtn() { pick(Map::mexico); }
    void AsiaBtn() { pick(Map::asia); }
    void AustraliaBtn() { pick(Map::australia); }

    void TutorialPlayBTN() { play(Map::tutorial); }
    void EuropePlayBTN() { play(Map::europa); }
    void MiddleEarthPlayBTN() { play(Map::middleEarth); }
    void USAPlayBTN() { play(Map::USA); }
    void RussiaPlayBTN() { play(Map::russia); }
    void AfricaPlayBTN() { play(Map::africa); }
    void MexicoPlayBTN() { play(Map::mexico); }
    void AsiaPlayBTN() { play(Map::asia); }
    void AustraliaPlayBTN() { play(Map::australia); }

    /// The map that is about to load. The first play button pressed decides it.
    std::optional<Map> startedMap() const { return startedMap_; }

    /// "Give me the day": the day of the month in a date and time, if it holds one.
    static std::optional<int> dajMiDen(std::string_view datumAcas);

private:
    void start() override;

    static void show(Screen screen);
    void pick(Map map);
    void showPanel(Map map);
    /// "End markers of the decorative airports".
    void letiska_pre_estetiku_koncove_oznacenia();
    void play(Map map);
    Routine GetRealDateTimeFromAPI();

    std::optional<Map> startedMap_;
};

/// Marks the close button; the quitting is done by `mainMenuCam::closeBtn`.
class quit_game : public Component {};

}  // namespace velarion
