/*
 * Checks how airports come onto the map and what they do with goods: the days and spacing of
 * placement, the goods they make and how fast, and the countdown of an overfull airport. Some
 * tests use the map as it opens, with three airports, and others stage two of known shapes. Where
 * only placement matters the day is advanced directly; elsewhere time passes in frames.
 */
#include <set>

#include "support/map_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using Airports = MapTest;

TEST_F(Airports, AppearOnTheirDaysOnFreeLandInWideningShapes) {
    openMap();
    auto& placement = manager<spawnLetisko>();
    std::vector<int> days;
    for (int day = 1; day <= 40; ++day) {
        const std::size_t before = airportCount();
        placement.dayPlusPlus();
        step(2);
        // Adds the day once for each airport that appeared on it, so two on one day would show up
        // twice.
        days.insert(days.end(), airportCount() - before, day);
        for (std::size_t i = 0; day <= 5 && i < airportCount(); ++i) EXPECT_LE(goodsAt(i).shape, trojuholnik);
    }
    EXPECT_THAT(days, ElementsAre(3, 6, 9, 20, 30, 40));

    // Far more attempts than the map has room for, to put the rules on land and distance under
    // strain.
    for (int i = 0; i < 200; ++i) placement.spawnAirport();
    for (std::size_t i = 0; i < airportCount(); ++i) {
        EXPECT_NE(goodsAt(i).shape, stvrtkruh);
        EXPECT_NE(goodsAt(i).shape, polkruh);
        EXPECT_EQ(airport(i).object().position().z, -1);
        EXPECT_TRUE(scene().probes.at(airport(i).xy(), {probe::land}));
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(airport(i).xy(), airport(j).xy()), 2.5f);
    }
}

TEST_F(Airports, OneFailedSearchEndsPlacement) {
    openMap();
    auto& placement = manager<spawnLetisko>();
    // No place is 100 away from every airport, so this search fails. The next would succeed easily
    // at distance 0, yet the count stays at the opening 3.
    placement.vzdialenostMedziLetiskami = 100;
    placement.spawnAirport();
    placement.vzdialenostMedziLetiskami = 0;
    placement.spawnAirport();
    EXPECT_EQ(airportCount(), 3);
}

TEST_F(Airports, MakeGoodsOnlyForOtherShapesOnTheMap) {
    openMap();
    // Room for five days of goods without a game over. Holding off new airports on the next line
    // keeps the set of possible shapes fixed.
    stats().capacityLetisko = 1000;
    manager<spawnLetisko>().pocetDniPreSpawnutie = 0;
    goodsAt(0).pocetDni = 301;
    step(5 * framesPerDay);
    const auto shapes = shapesOf(goodsAt(0).passengers);
    EXPECT_EQ(std::set(shapes.begin(), shapes.end()), std::set({stvorec, trojuholnik}));

    // The last check reads index 25, so at least 26 goods are needed.
    ASSERT_GT(shapes.size(), 25);
    const auto offset = [&](std::size_t i) {
        return goodsAt(0).passengers[i]->object().xy() - goodsAt(0).PassengerHolder->xy();
    };
    // Goods stand in rows of five, 0.5 apart: index 7 is column 2 of row 1, at (1, -0.5), and
    // index 24 is the last place, at (2, -2). Index 25 has no place left and stays at the holder's
    // origin.
    EXPECT_LT(glm::distance(offset(7), Vec2(1, -0.5f)), 1e-5f);
    EXPECT_LT(glm::distance(offset(24), Vec2(2, -2)), 1e-5f);
    EXPECT_EQ(offset(25), Vec2());
}

TEST_F(Airports, QuickenWithAgeButNotOnTheDaysBetween) {
    stage({{kruh, {0, 0}}, {kosostvorec, {5, 0}}});
    auto& goods = goodsAt(0);
    const std::pair<int, Vec2> paces[]{{6, {8, 16}},  {7, {7, 15}},     {24, {6, 14}},
                                       {25, {6, 14}}, {37, {4, 12}},    {73, {1, 8}},
                                       {100, {1, 8}}, {141, {0.5f, 2}}, {301, {0.2f, 0.4f}}};
    for (const auto& [day, interval] : paces) {
        // Cleared before each call, so a 6 afterwards shows that the pace was set anew. Days 25
        // and 100 leave it at 0 and keep the interval of the row before, which makes the order of
        // the rows matter.
        goods.maxRandom = 0;
        goods.vyziadajSiObtieznost(day);
        EXPECT_EQ(Vec2(goods.minSpawnRatio, goods.maxSpawnRatio), interval) << day;
        EXPECT_EQ(goods.maxRandom, day == 25 || day == 100 ? 0 : 6) << day;
    }
}

TEST_F(Airports, TakeInTheirOwnShapeAndDiscardGoodsWithNowhereToGo) {
    stage({{kruh, {0, 0}}, {stvorec, {5, 0}}});
    // No airport here takes kriz, and kruh is the airport's own shape. The first step takes in the
    // kruh and drops one kriz, and the second step drops the other. Only the kruh counts as
    // delivered.
    addGoods(0, {kriz, kriz, stvorec, kruh});
    goodsAt(0).InstaspawnPassengers("no shape");
    step();
    EXPECT_THAT(shapesOf(goodsAt(0).passengers), ElementsAre(kriz, stvorec));
    step();
    EXPECT_THAT(shapesOf(goodsAt(0).passengers), ElementsAre(stvorec));
    EXPECT_EQ(delivered(), 1);
}

TEST_F(Airports, CountDownOnlyWhileOverfullAndRecoverAfter) {
    stage({{kruh, {0, 0}}, {stvorec, {5, 0}}});
    const auto& ring = airport(0).object().child("Canvas").child("Image").get<Image>();
    // The ring takes the duration times 60 frames to fill, so times 15 is a quarter: a duration of
    // 10 would give 150 of 600.
    const int quarter = static_cast<int>(goodsAt(0).gameOverOdpocetTrvanie) * 15;
    // Five goods just fit the capacity, so the countdown starts only with the sixth, added below.
    addGoods(0, std::vector(5, stvorec));
    step(quarter);
    EXPECT_EQ(ring.fillAmount(), 0);

    addGoods(0, {stvorec});
    step(2 * quarter);
    EXPECT_NEAR(ring.fillAmount(), 0.5, 0.001);
    // Now the six goods fit, and the ring runs back as fast as it filled, from 0.5 to 0.25.
    stats().capacityLetisko = 6;
    step(quarter);
    EXPECT_NEAR(ring.fillAmount(), 0.25, 0.001);

    stats().capacityLetisko = 5;
    // The missing three quarters are checked five frames before they are due and again five frames
    // after.
    step(3 * quarter - 5);
    EXPECT_FALSE(manager<addRewards>().gameover);
    step(10);
    EXPECT_TRUE(manager<addRewards>().gameover);
}

}  // namespace
}  // namespace velarion
