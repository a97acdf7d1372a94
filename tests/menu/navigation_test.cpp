/*
 * Walks the menu by its buttons and checks which camera shot, tab, sound, achievement and scene
 * result. Screens lie side by side in one scene and a shot picks the one in view, so the tests
 * read liveShot() along with the texts and buttons in reach. Two helpers sum up state:
 * markedMaps() reads the chosen tab of each page from the panels, and achievements() asks the
 * local games service what is unlocked.
 */
#include "menu/navigation.hpp"

#include "services/local/local_games.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Navigation : public MenuTest {
protected:
    // Also checks on the way that the ring around an airport and the map's panel are switched
    // together, so callers need to compare only the panels.
    std::vector<Map> markedMaps() const {
        std::vector<Map> marked;
        for (const auto& [map, choice] : control<mainMenuCam>().maps) {
            EXPECT_EQ(choice.letisko->child("koniec kruhZelena").activeSelf(), choice.panel->activeSelf());
            if (choice.panel->activeSelf()) marked.push_back(map);
        }
        return marked;
    }

    // Walks allMaps, so the result has that table's order and not the order of unlocking.
    std::vector<std::string_view> achievements() const {
        std::vector<std::string_view> scenes;
        for (const MapInfo& map : allMaps) {
            if (game.service<LocalGames>().unlocked(setup.settings.services.achievementID(map.id)))
                scenes.push_back(map.sceneName);
        }
        return scenes;
    }
};

TEST_F(Navigation, EveryButtonLeadsToItsScreenAndNoNeighbourShowsAtAnyWindowShape) {
    // The second visit to CM8 tries its market button, from where the way back leads to CM2 and
    // not to the profile.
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
        // These shapes run from portrait to 32:9. A neighbouring screen coming into view would
        // change the texts or the number of reachable buttons.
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
    // Pressed without waiting for the move begun by the first press.
    click("profileBtn");
    go({"creditsBtn", "BackfromCreditsBtn", "playBtn"});
    EXPECT_EQ(liveShot(), "CM3");
}

TEST_F(Navigation, TabsSwitchTheirOwnPageAndClickOnlyOnAChangeWithSoundOn) {
    openMenu();
    EXPECT_THAT(markedMaps(), ElementsAre(Map::europa, Map::africa));
    // Europe is already the marked tab, so this press makes no sound.
    go({"playBtn", "EurropeBtn"});
    EXPECT_THAT(host.sounds, IsEmpty());

    go({"NextBtn", "MexicoBtn"});
    EXPECT_THAT(markedMaps(), ElementsAre(Map::europa, Map::mexico));
    EXPECT_THAT(host.sounds, ElementsAre("click"));

    go({"backBtntoPlay", "BackfromPlayBtn", "settingsPlaceBtn", "volume_on_off", "BackfromSettingsBtn",
        "playBtn"});
    // Drops the earlier click, so the list stays empty only if the next tab change is silent.
    host.sounds.clear();
    click("USABtn");
    EXPECT_THAT(markedMaps(), ElementsAre(Map::USA, Map::mexico));
    EXPECT_THAT(host.sounds, IsEmpty());
}

TEST_F(Navigation, EachPlayButtonStoresItsAchievementAndLoadsItsSceneEvenIfTheLastGameWasFrozen) {
    Data everythingBought;
    for (const MapInfo& map : allMaps) {
        // The pointer is null for a map that has no purchase flag.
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
    std::vector<std::string_view> played;
    for (const auto& [tab, play, shot, sceneName] : maps) {
        // The stopped clock is in place before the menu opens, and the wait before the scene loads
        // must run all the same.
        game.clock.timeScale = 0;
        openMenu(everythingBought);
        game.addScene(sceneName, [](Scene&) {});
        go({"playBtn"});
        if (shot == "CM6") go({"NextBtn"});
        go({tab});
        click(play);
        // After 101 steps the play shot is still live; two more bring the scene.
        step(101);
        EXPECT_EQ(liveShot(), shot);
        step(2);
        EXPECT_EQ(scene().name(), sceneName);
        played.push_back(sceneName);
        // Unlocks outlast the reopened menu and the list grows by one a round, so the table above
        // must keep the order of allMaps.
        EXPECT_EQ(achievements(), played);
    }
}

TEST_F(Navigation, TheFirstOfTwoPlayButtonsWins) {
    for (const auto& [detour, second] :
         {std::pair("TutorialBtn", "TutorialPlayBTN"), {"NextBtn", "AfricaPlayBTN"}}) {
        openMenu({.AfricaLock = true});
        game.addScene("Europe", [](Scene&) {});
        go({"playBtn"});
        click("EuropePlayBTN");
        click(detour);
        // Waits until the second button can really be pressed, while the first choice is still on
        // its way to loading.
        stepUntil([&] { return canClick(second); }, 60);
        go({second});
        EXPECT_THAT(texts(), ElementsAre("Europe", "Preparing for take-off"));
        step(200);
        EXPECT_EQ(scene().name(), "Europe");
        EXPECT_THAT(achievements(), ElementsAre("Europe"));
    }
}

TEST_F(Navigation, LinksWithoutAnAddressAreNotOfferedAndCloseQuits) {
    open("menu");
    EXPECT_FALSE(canClick("privacyPolicy"));
    go({"gdprAgree", "ageCoppa", "settingsPlaceBtn"});
    EXPECT_FALSE(canClick("Instagram") || canClick("privacyPolicy") || shows("Opens in your browser"));
    go({"BackfromSettingsBtn", "closeBtn"});
    EXPECT_TRUE(game.quitting());
}

}  // namespace
}  // namespace velarion
