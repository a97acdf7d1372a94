#include "menu/navigation.hpp"

#include "support/menu_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Navigation : public MenuTest {
protected:
    std::vector<Map> markedMaps() const {
        std::vector<Map> marked;
        for (const auto& [map, choice] : control<mainMenuCam>().maps) {
            EXPECT_EQ(choice.letisko->child("koniec kruhZelena").activeSelf(), choice.panel->activeSelf());
            if (choice.panel->activeSelf()) marked.push_back(map);
        }
        return marked;
    }
};

TEST_F(Navigation, EveryButtonLeadsToItsScreenAndNoNeighbourShowsAtAnyWindowShape) {
    const std::vector<std::pair<std::string_view, std::string>> tour{
        {"creditsBtn", "CM1"},
        {"BackfromCreditsBtn", "CM2"},
        {"playBtn", "CM3"},
        {"NextBtn", "CM4"},
        {"backBtntoPlay", "CM3"},
        {"BackfromPlayBtn", "CM2"},
        {"settingsPlaceBtn", "CM10"},
        {"BackfromSettingsBtn", "CM2"},
        {"profileBtn", "CM7"},
        {"NextToProfile2Btn", "CM8"},
        {"BackfromProfile2Btn", "CM7"},
        {"BackfromProfileBtn", "CM2"},
        {"profileBtn", "CM7"},
        {"NextToProfile2Btn", "CM8"},
        {"marketPlaceBtn", "CM9"},
        {"BackfromMarketPlaceBtn", "CM2"},
    };
    openMenu();
    for (const auto& [handler, shot] : tour) {
        SCOPED_TRACE(handler);
        go({handler});
        EXPECT_EQ(liveShot(), shot);
        const auto usualTexts = texts();
        const std::size_t usualButtons = reachable<Button>(scene()).size();
        for (const Vec2 window : {Vec2(1024, 768), Vec2(2400, 1080), Vec2(5120, 1440), Vec2(600, 1000)}) {
            game.viewport.pixels = window;
            scene().camera.advance();
            EXPECT_EQ(texts(), usualTexts);
            EXPECT_EQ(reachable<Button>(scene()).size(), usualButtons);
        }
        game.viewport.pixels = Viewport::sheet;
        step();
    }
}

TEST_F(Navigation, PressesDuringAGlideLeaveNoStaleShotBehind) {
    openMenu();
    click("playBtn");
    click("profileBtn");
    go({"creditsBtn", "BackfromCreditsBtn", "playBtn"});
    EXPECT_EQ(liveShot(), "CM3");
}

TEST_F(Navigation, TabsSwitchTheirOwnPageAndClickOnlyOnAChangeWithSoundOn) {
    openMenu();
    EXPECT_THAT(markedMaps(), ElementsAre(Map::europa, Map::africa));
    go({"playBtn", "EurropeBtn"});
    EXPECT_THAT(host.sounds, IsEmpty());

    go({"NextBtn", "MexicoBtn"});
    EXPECT_THAT(markedMaps(), ElementsAre(Map::europa, Map::mexico));
    EXPECT_THAT(host.sounds, ElementsAre("click"));

    go({"backBtntoPlay", "BackfromPlayBtn", "settingsPlaceBtn", "volume_on_off", "BackfromSettingsBtn",
        "playBtn"});
    host.sounds.clear();
    click("USABtn");
    EXPECT_THAT(markedMaps(), ElementsAre(Map::USA, Map::mexico));
    EXPECT_THAT(host.sounds, IsEmpty());
}

TEST_F(Navigation, EachPlayButtonLoadsItsSceneAfterThePauseEvenIfTheLastGameWasFrozen) {
    Data everythingBought;
    for (const MapInfo& map : allMaps) {
        if (map.bought) everythingBought.*map.bought = true;
    }
    const std::vector<std::array<std::string, 4>> maps{
        {"TutorialBtn", "TutorialPlayBTN", "CM5", "Tutorial"},
        {"EurropeBtn", "EuropePlayBTN", "CM5", "Europe"},
        {"MiddleEarthBtn", "MiddleEarthPlayBTN", "CM5", "middle earth"},
        {"USABtn", "USAPlayBTN", "CM5", "USA"},
        {"RussiaBtn", "RussiaPlayBTN", "CM5", "Russia"},
        {"AfricaBtn", "AfricaPlayBTN", "CM6", "Africa"},
        {"MexicoBtn", "MexicoPlayBTN", "CM6", "Mexico"},
        {"AsiaBtn", "AsiaPlayBTN", "CM6", "Asia"},
        {"AustraliaBtn", "AustraliaPlayBTN", "CM6", "Australia"},
    };
    for (const auto& [tab, play, shot, sceneName] : maps) {
        game.clock.timeScale = 0;
        openMenu(everythingBought);
        game.addScene(sceneName, [](Scene&) {});
        go({"playBtn"});
        if (shot == "CM6") go({"NextBtn"});
        go({tab});
        click(play);
        step(101);
        EXPECT_EQ(liveShot(), shot);
        step(2);
        EXPECT_EQ(scene().name(), sceneName);
    }
}

TEST_F(Navigation, TheFirstOfTwoPlayButtonsWins) {
    openMenu();
    game.addScene("Europe", [](Scene&) {});
    go({"playBtn"});
    click("EuropePlayBTN");
    click("TutorialBtn");
    go({"TutorialPlayBTN"});
    EXPECT_TRUE(shows("Europe"));
    step(200);
    EXPECT_EQ(scene().name(), "Europe");
}

TEST_F(Navigation, LinksWithoutAnAddressOpenNothingAndCloseQuits) {
    openMenu();
    go({"settingsPlaceBtn", "Instagram", "privacyPolicy"});
    EXPECT_THAT(host.pages, IsEmpty());
    go({"BackfromSettingsBtn", "closeBtn"});
    EXPECT_TRUE(game.quitting());
}

}  // namespace
}  // namespace velarion
