/*
 * Checks what adverts pay and when they are asked for, all through the menu. The first fixture
 * puts a recording service in place, so a test can send events by hand and compare the exact calls
 * made. The second plays the placeholder adverts by clicks and frames. In both, the adsCounter in
 * the stored record is the reward level: each payment depends on it and then moves it on.
 */
#include "services/adverts.hpp"

#include <climits>

#include "services/recording_adverts.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int rewardEarned = 2001;

class Adverts : public MenuTest {
protected:
    // Replaced while the fixture is built, so the recorder is in place before a test opens the
    // menu.
    RecordingAdverts& adverts = replaceService<RecordingAdverts>();
};

TEST_F(Adverts, TheScaleRisesOverElevenLevelsAndStartsOver) {
    constexpr std::array coins{50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 50};
    // Both rows rise by 20% of their first value per level, with tickets rounded down: at level 3
    // that is 50 * 1.6 = 80 coins and 2 * 1.6 = 3.2, so 3 tickets. The twelfth payment is back at
    // level 0.
    constexpr std::array tickets{2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 2};
    openMenu();
    for (std::size_t paid = 0; paid < coins.size(); ++paid) {
        EXPECT_TRUE(shows(fmt::format("+{}%", paid % 11 * 20)));
        Data expected = stored();
        expected.money += coins[paid];
        expected.tickets += tickets[paid];
        // The level moves on with each payment and wraps after the eleventh: for paid = 10 it
        // becomes 11 % 11 = 0.
        expected.adsCounter = static_cast<int>(paid + 1) % 11;
        adverts.send(AdvertKind::rewarded, rewardEarned);
        EXPECT_EQ(stored(), expected) << paid;
    }
}

TEST_F(Adverts, ALevelOutOfRangeCountsAsTheNearestOne) {
    // INT_MAX and 11 pay like level 10 and wrap to 0; INT_MIN pays like level 0 and moves to 1.
    // The level has to be clamped before one is added, or INT_MAX would overflow.
    for (const auto& [level, coins, next] : {std::tuple(INT_MAX, 150, 0), {11, 150, 0}, {INT_MIN, 50, 1}}) {
        openMenu({.adsCounter = level});
        adverts.send(AdvertKind::rewarded, rewardEarned);
        EXPECT_EQ(stored().money, coins);
        EXPECT_EQ(stored().adsCounter, next);
    }
}

TEST_F(Adverts, NoOtherEventPays) {
    openMenu();
    const Data before = stored();
    // Kind and code must both fit: first come wrong codes on a rewarded advert, then the right
    // code on the other kinds.
    for (const int code : {-1, 1001, 1002, 7}) adverts.send(AdvertKind::rewarded, code);
    adverts.send(AdvertKind::banner, rewardEarned);
    adverts.send(AdvertKind::fullScreen, rewardEarned);
    EXPECT_EQ(stored(), before);
}

TEST_F(Adverts, ARewardThatArrivesAfterTheMenuIsLeftIsStillPaidOnce) {
    openMenu();
    leaveMenu();
    adverts.send(AdvertKind::rewarded, rewardEarned);
    open("menu");
    // The balance is read only after the menu is open again, so 50 means the late reward was
    // neither lost nor paid twice. The next one adds 60.
    EXPECT_EQ(stored().money, 50);
    adverts.send(AdvertKind::rewarded, rewardEarned);
    EXPECT_EQ(stored().money, 110);
    EXPECT_TRUE(shows("+40%"));
}

TEST_F(Adverts, TheServiceIsAskedForABannerInTheMarketAndForAnAdvertOnlyWhenOneIsLoaded) {
    openMenu();
    // Drops the calls made while the menu opened, so the exact lists below hold only what the
    // clicks caused.
    adverts.takeCalls();
    go({"marketPlaceBtn", "BackfromMarketPlaceBtn"});
    EXPECT_THAT(adverts.takeCalls(), ElementsAre("banner 34", "dismiss banner"));

    go({"nextReward", "ShowRewarded"});
    EXPECT_THAT(adverts.calls, IsEmpty());
    adverts.loaded = true;
    click("ShowRewarded");
    EXPECT_THAT(adverts.calls, ElementsAre("rewarded"));
}

TEST_F(Adverts, AskingForAFullScreenAdvertOnlyReadsTheLevelAgain) {
    openMenu();
    adverts.takeCalls();
    // The menu opened at level 0. The later payment of 50 + 4 * 10 = 90 shows that the call picked
    // up level 4 from the changed record, though no advert was requested.
    store({.niePrvahra = true, .adsCounter = 4});
    step();
    scene().named("Adverts").get<AdsManager>().ShowInterstitial();
    EXPECT_THAT(adverts.calls, IsEmpty());
    adverts.send(AdvertKind::rewarded, rewardEarned);
    EXPECT_EQ(stored().money, 90);
}

TEST_F(Adverts, ThePanelTellsBothRewardsAndPutsTheDecorationAway) {
    openMenu({.adsCounter = 10});
    // The reference is taken before the panel opens, since the test goes on looking at the plane
    // while it is inactive.
    const Object& plane = *scene().named("Adverts").get<AdsManager>().decoration.lietadlo3;
    click("nextReward");
    EXPECT_TRUE(
        shows("YOUR REWARD\n+150<sprite=\"coin\" name=\"coin\"> 6<sprite=\"ticket\" name=\"ticket\">\n\n"
              "<size=30>Current reward <b>+200%</b>\n<size=30>Next reward <b>+220%</b>\n"
              "+160<sprite=\"coin\" name=\"coin\"> 6<sprite=\"ticket\" name=\"ticket\">"));
    EXPECT_FALSE(plane.active());
    click("nextReward");
    EXPECT_TRUE(plane.active());
    EXPECT_TRUE(canClick("playBtn"));
}

using PlaceholderAdverts = MenuTest;

TEST_F(PlaceholderAdverts, AnAdvertPaysOnceAfterFiveSecondsAndNothingIfClosedEarly) {
    openMenu();
    go({"nextReward", "ShowRewarded"});
    // An advert pays after 300 frames. Closing at 290 and waiting 60 more passes that mark, so a
    // timer left running would show up as money.
    step(290);
    click("closeAdvert");
    step(60);
    EXPECT_EQ(stored().money, 0);

    click("ShowRewarded");
    // The second showing needs its full 300 frames, so the 290 from before do not count. The 400
    // that follow must not pay again.
    step(300);
    EXPECT_EQ(stored().money, 50);
    step(400);
    go({"closeAdvert", "nextReward"});
    EXPECT_EQ(stored().money, 50);
    EXPECT_TRUE(shows("+20%"));
}

TEST_F(PlaceholderAdverts, TheBannerCoversNoControl) {
    openMenu();
    go({"marketPlaceBtn"});
    for (const Vec2 window : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2400, 1080)}) {
        game.viewport.pixels = window;
        step();
        const Bounds banner = scene().camera.pixelBounds(scene().named("Banner"));
        EXPECT_NEAR(banner.centre().x, window.x / 2, 1);
        // Pixel y grows downwards, so max.y is the banner's lower edge, which must lie within 40
        // pixels of the window's bottom.
        EXPECT_NEAR(banner.max.y, window.y, 40);
        for (const auto& button : reachable<Button>(scene()))
            EXPECT_FALSE(button.control->pixelArea().overlaps(banner));
    }
}

TEST_F(PlaceholderAdverts, NothingStaysOpenOnceTheMenuIsLeft) {
    openMenu();
    go({"marketPlaceBtn", "nextReward", "ShowRewarded"});
    leaveMenu();
    open("menu");
    // Longer than the 300 frames an advert needs, so one that outlived the menu would have paid by
    // now.
    step(400);
    EXPECT_TRUE(canClick("playBtn"));
    // Looking up a missing object throws, which is how the test proves that the banner is gone.
    EXPECT_THROW(scene().named("Banner"), MissingReference);
    EXPECT_EQ(stored().money, 0);
}

}  // namespace
}  // namespace velarion
