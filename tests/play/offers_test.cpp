/*
 * Checks the upgrade offers: their odds, how they stop and resume play, when they run out, and
 * which bonus the saved pilot gives. Days are made so long that none passes by itself, so
 * makeOfferDue() decides when an offer comes. The tests then step about 40 frames for the cards to
 * open, pick one, and step on for them to close.
 */
#include "support/map_test.hpp"

namespace velarion {
namespace {

class Offers : public MapTest {
protected:
    void SetUp() override {
        stage({{kruh, {-8, 0}}, {stvorec, {0, 0}}, {trojuholnik, {6, 4}}});
        // An offer every day, and no days but those that the test adds.
        manager<addRewards>().pocetDniPreUdelenieOdmeny = 1;
        manager<timeSystem>().jednaCelaMin = 1'000'000;
    }

    void makeOfferDue() {
        manager<addRewards>().dayPlusPlus();
        step();
    }
};

TEST(Upgrades, EachOfferHasItsOwnOdds) {
    statsHolder stats;
    Random random(1);
    // The rows add up to 40 and 36, and as many thousand draws are made, so a share of 7 is
    // expected about 7000 times. The tolerance of 300 is some four standard deviations, and the
    // fixed seed makes the outcome repeatable.
    const std::array<std::array<int, 7>, 2> shares{{{7, 7, 6, 5, 7, 3, 5}, {7, 7, 6, 5, 4, 3, 4}}};
    for (const std::size_t offer : {0, 1}) {
        std::array<int, 7> drawn{};
        for (int i = 0; i < (offer == 0 ? 40'000 : 36'000); ++i) {
            ++drawn.at(static_cast<std::size_t>(Upgrades().draw(offer, stats, random).value()));
        }
        for (std::size_t kind = 0; kind < drawn.size(); ++kind)
            EXPECT_NEAR(drawn[kind], shares[offer][kind] * 1000, 300);
    }
}

TEST_F(Offers, HoldPlayForAChoiceUntilEveryUpgradeIsUsedUp) {
    drawRoute(cervena, {0, 1});
    int offers = 0;
    for (; offers < 50; ++offers) {
        makeOfferDue();
        // No card within 40 steps means that nothing is left to offer; the 50 just bounds the
        // loop.
        if (!stepUntil([&] { return canClick("Button1"); }, 40)) break;
        EXPECT_EQ(timeScale(), 0);
        EXPECT_FALSE(canClick("cervena"));
        // The first card lies over the track.
        tap(offers % 2 == 0 ? pixel({-4, 0}) : pixel({4, 0}));
        EXPECT_EQ(timeScale(), 1);
        step(40);
    }
    // The next test uses up 33 offers with every colour unlocked, which leaves 3 for the colours.
    EXPECT_EQ(offers, 36);
    EXPECT_THAT(texts(), testing::Contains(
                             "Speed:3    Departure time:60    Airports capacity:20    Planes capacity:10"));
    EXPECT_FALSE(stats().hasLockedColour());
    EXPECT_TRUE(canClick("Pause") && scene().findTagged(tag::cargoPanel));
    EXPECT_EQ(manager<addRewards>().image->colour.a, 0);
}

TEST_F(Offers, CloseByThemselvesWhenTheLastUpgradeGoesWhileTheyOpen) {
    stats().aktivovanaTrat.fill(true);
    for (int i = 0; i < 33; ++i) {
        makeOfferDue();
        step(40);
        click("Button1");
        step(40);
    }
    // This colour is now the last thing left to offer, and it is unlocked below once the image has
    // begun to show.
    stats().aktivovanaTrat.back() = false;
    makeOfferDue();
    ASSERT_GT(manager<addRewards>().image->colour.a, 0);
    stats().unlockNextColour();
    step(80);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(manager<addRewards>().image->colour.a, 0);
    EXPECT_TRUE(canClick("cervena"));
}

TEST_F(Offers, KeepHoldingPlayBehindTheQuitMenuAndANewAirport) {
    makeOfferDue();
    step(40);
    press(Key::back);
    click("close_quit_game");
    manager<spawnLetisko>().spawnAirport();
    step(2);
    ASSERT_EQ(airportCount(), 4);
    EXPECT_EQ(timeScale(), 0);
    click("Button2");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Offers, AreLostDuringAGameOver) {
    manager<addRewards>().gameover = true;
    makeOfferDue();
    manager<addRewards>().gameover = false;
    // An offer otherwise opens within 40 steps, so 60 show that this one is not made up for later.
    EXPECT_FALSE(stepUntil([&] { return canClick("Button1"); }, 60));
}

using PilotBonus = MapTest;

TEST_F(PilotBonus, DependsOnTheSavedPilot) {
    using Figures = std::tuple<float, float, int, int, bool>;
    // The figures stand in the order in which they are read from the stats below. Pilot 0 is the
    // base, 1 to 5 change one figure each, and the values 6 and -9 give the base again.
    const std::pair<int, Figures> pilots[]{{0, {2, 160, 4, 5, false}}, {1, {2.5f, 160, 4, 5, false}},
                                           {2, {2, 140, 4, 5, false}}, {3, {2, 160, 7, 5, false}},
                                           {4, {2, 160, 4, 9, false}}, {5, {2, 160, 4, 5, true}},
                                           {6, {2, 160, 4, 5, false}}, {-9, {2, 160, 4, 5, false}}};
    for (const auto& [pilot, figures] : pilots) {
        store({.profil = pilot});
        open("Europe");
        const statsHolder& s = stats();
        EXPECT_EQ(
            Figures(s.speed, s.departureTime, s.capacityLietadlo, s.capacityLetisko, s.aktivovanaTrat[2]),
            figures)
            << pilot;
    }
}

}  // namespace
}  // namespace velarion
