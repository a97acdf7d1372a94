/*
 * Plays one long session through the real menu and a map, where later stages need the money or the
 * pilot won earlier. The helpers watch adverts, draw tracks by pointer and wait for scenes, while
 * the stored purse is compared where it changes. The order of presses matters: Rome costs 200, so
 * the first attempt to buy it fails and the adverts have to come before the second.
 */
#include <fmt/core.h>

#include "play/delivered_count.hpp"
#include "support/menu_test.hpp"
#include "world/tunables.hpp"

namespace velarion {
namespace {

class Journey : public MenuTest {
protected:
    void watchAdvert() {
        go({"nextReward", "ShowRewarded"});
        step(300);
        go({"closeAdvert", "nextReward"});
    }

    void drawTrack(std::size_t from, std::size_t to) {
        const auto pixelOf = [&](std::size_t airport) {
            return scene().camera.worldToPixels(scene().allTagged("letisko")[airport]->xy());
        };
        pointer(PointerEvent::Kind::down, pixelOf(from));
        pointer(PointerEvent::Kind::move, pixelOf(to));
        pointer(PointerEvent::Kind::up, pixelOf(to));
    }

    bool arrivesIn(const std::string& sceneName) {
        return stepUntil([&] { return scene().name() == sceneName; }, 120);
    }
};

TEST_F(Journey, ANewPlayerEarnsRomeFliesItWithANewPilotAndSeesTheRecord) {
    open("menu");
    go({"gdprAgree", "ageCoppa", "marketPlaceBtn", "CoinRewardsBtn", "TicketsRewardsBtn",
        "BackfromMarketPlaceBtn"});
    go({"settingsPlaceBtn"});
    // The repeated code must pay nothing. It is worth 80 coins and 5 tickets once, so the other
    // presses brought 50 coins and 2 tickets.
    for (int attempt = 0; attempt < 2; ++attempt) {
        fillIn("TAKEOFF");
        click("Submit");
    }
    go({"BackfromSettingsBtn", "playBtn", "MiddleEarthBtn", "UnlockRome"});
    EXPECT_EQ(stored().money, 130);
    EXPECT_EQ(stored().tickets, 7);
    EXPECT_FALSE(canClick("MiddleEarthPlayBTN"));

    go({"BackfromPlayBtn"});
    watchAdvert();
    watchAdvert();
    go({"profileBtn", "RateBtn"});
    // The rating counts about 120 steps after the press, and it opens pilot 2 for btn_2.
    step(125);
    go({"btn_2", "BackfromProfileBtn", "playBtn", "UnlockRome", "MiddleEarthPlayBTN"});
    ASSERT_TRUE(arrivesIn("middle earth"));
    // 130 coins and 110 earned since, less 200 for Rome, leave 40.
    EXPECT_EQ(stored().money, 40);

    const Object& manager = scene().tagged("BtnManager");
    EXPECT_EQ(manager.get<statsHolder>().departureTime, 140);
    step(200);
    click("cervena");
    drawTrack(0, 1);
    drawTrack(1, 2);
    const int& delivered = manager.get<pocetPrepravenych>().pocet_Prepravenych;
    ASSERT_TRUE(stepUntil([&] { return delivered > 0; }, 3600));
    // Copied now, because delivered refers into the scene that Exit leaves.
    const int result = delivered;
    click("open_quit_game");
    click("Exit");

    ASSERT_TRUE(arrivesIn("menu"));
    go({"playBtn", "MiddleEarthBtn"});
    EXPECT_TRUE(
        shows(fmt::format("Rome\n\nHappy customers {}\nDays {}", result, stored().BSmiddleEarthDays)));
    EXPECT_EQ(stored().money, 40 + result);
    EXPECT_EQ(stored().bestScore, result);
}

}  // namespace
}  // namespace velarion
