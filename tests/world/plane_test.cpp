/*
 * Flies planes over small staged maps and checks where they stop, what they load and deliver, what
 * slows them and when they vanish. The tests change the routes, then step the game frame by frame
 * until a plane takes off or lands. The first five share one line of three airports, while the
 * last two wait for a carrier to bring a third airport to a map of two.
 */
#include "scenes/map/templates.hpp"
#include "support/map_test.hpp"
#include "world/carrier.hpp"
#include "world/storm.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;

class Planes : public MapTest {
protected:
    void stageLine() { stage({{kruh, {-8, 0}}, {stvorec, {0, 0}}, {trojuholnik, {6, 4}}}); }

    // Gives up after 2000 frames, so a plane that stays as it is yields 2000 instead of a hang.
    // The plane must exist throughout, as it is looked up again before every step.
    int framesUntilFlying(bool flying) {
        int frames = 0;
        for (; plane(cervena)->leti() != flying && frames < 2000; ++frames) step();
        return frames;
    }
    // Waits for a take-off first, so that a plane standing at an airport does not count as having
    // just arrived. If it is already in the air, that wait takes 0 frames and the current flight
    // is the one that ends.
    Vec2 nextStop() {
        framesUntilFlying(true);
        framesUntilFlying(false);
        return plane(cervena)->object().xy();
    }
};

TEST_F(Planes, ShuttleAlongTheirRouteStoppingAtEachAirport) {
    stageLine();
    drawRoute(cervena, {0, 1});
    drawRoute(cervena, {2, 1});
    for (const std::size_t stop : {1, 2, 1, 0, 1}) EXPECT_EQ(nextStop(), airport(stop).xy());
    EXPECT_EQ(framesUntilFlying(true), 161);
}

TEST_F(Planes, FillTheirSeatsEveryOtherGoodFirstAndDeliver) {
    store({.profil = 6});
    stageLine();
    stats().capacityLetisko = 10;
    addGoods(0, {stvorec, trojuholnik, stvorec, trojuholnik, stvorec, trojuholnik});
    drawRoute(cervena, {0, 1, 2});
    framesUntilFlying(true);
    // The four seats take the goods at places 0, 2 and 4 and then one from between them, which
    // leaves two of the six.
    EXPECT_THAT(shapesOf(plane(cervena)->paluba), ElementsAre(stvorec, stvorec, stvorec, trojuholnik));
    EXPECT_EQ(goodsAt(0).passengers.size(), 2);

    framesUntilFlying(false);
    step(3);
    // Airport 1 is a stvorec, as are three of the four goods aboard, and 3 * 2 = 6.
    EXPECT_EQ(delivered(), 6) << "this pilot counts each good twice";
    EXPECT_THAT(texts(), testing::Contains(
                             "Speed:2    Departure time:160    Airports capacity:10    Planes capacity:4"));
}

TEST_F(Planes, WaitWhereTheirTracksAreGoneAndVanishWithTheLast) {
    stageLine();
    addGoods(1, {trojuholnik});
    drawRoute(cervena, {0, 1, 2});
    // Halfway along the track from (-8, 0) to (0, 0). The plane at airport 0 loses its only way
    // out, though the track between airports 1 and 2 stays.
    hand.tapWorld({-4, 0});
    step(1000);
    EXPECT_EQ(plane(cervena)->object().xy(), airport(0).xy());

    drawRoute(cervena, {1, 0});
    nextStop();
    framesUntilFlying(true);
    const Ref<passengerScript> cargo = plane(cervena)->paluba.at(0);
    // The plane is in the air with a good aboard when both tracks go, so the good has to go with
    // it and must not count as delivered.
    hand.tapWorld({-4, 0});
    hand.tapWorld({3, 3});
    EXPECT_EQ(plane(cervena), nullptr);
    EXPECT_FALSE(cargo);
    EXPECT_EQ(delivered(), 0);
}

TEST_F(Planes, AreSlowedInsideAStormWhichThenClearsAway) {
    stageLine();
    drawRoute(cervena, {0, 1});
    nextStop();
    framesUntilFlying(true);
    const int inCalm = framesUntilFlying(false);

    const Ref<Object> storm = scene().instantiate(templates::storm, {-4, 0, 0});
    // Leaves the wait at the airport out of the count, so that only flying times are compared.
    framesUntilFlying(true);
    // 3.6 units at half speed take 108 frames more.
    EXPECT_NEAR(framesUntilFlying(false), inCalm + 108, 3);
    EXPECT_TRUE(storm->get<pocasie>().dazd->active());
    EXPECT_TRUE(stepUntil([&] { return !storm; }, 31 * 60));
}

TEST_F(Planes, WidenTheirTrailAtDoubleSpeedAndKeepTheirShadowFromTheSun) {
    stageLine();
    drawRoute(cervena, {0, 1});
    const Object& object = plane(cervena)->object();
    const float& width = object.child(0).get<Trail>().widthMultiplier;
    game.clock.timeScale = 2;
    step(20);
    EXPECT_NEAR(width, 0.2, 1e-4);
    // The first 20 frames gave 0.01 each, which would make 1.2 after 120, so 0.7 shows that the
    // growth does not go on at that rate.
    step(100);
    EXPECT_NEAR(width, 0.7, 0.021);

    const Vec2 awayFromSun = glm::normalize(object.xy() - scene().tagged(tag::sun).xy());
    EXPECT_LT(glm::distance(plane(cervena)->tien->object().xy(), object.xy() + 0.3f * awayFromSun), 0.01f);
}

TEST_F(Planes, OutliveTheCarrierWhichTakesItsAirportAndTracksAway) {
    stage({{kruh, {-3, 0}}, {stvorec, {3, 0}}}, "Mexico");
    ASSERT_TRUE(stepUntil([&] { return airportCount() == 3; }, 20 * framesPerDay));
    const int arrival = manager<spawnLetisko>().dayCounter;
    drawRoute(cervena, {0, 1});
    drawRoute(cervena, {2, 0});
    drawRoute(zlta, {1, 2});
    stats().capacityLetisko = 1000;

    ASSERT_TRUE(stepUntil([&] { return airportCount() == 2; }, 25 * framesPerDay));
    EXPECT_NEAR(manager<spawnLetisko>().dayCounter - arrival, 20, 1);
    step(2);
    // Only the track between airports 0 and 1 is left. The other two ended at the carrier, and one
    // of them was all that zlta had.
    EXPECT_EQ(scene().allTagged(tag::track).size(), 1);
    EXPECT_EQ(airport(0).ends(cervena), 1);
    EXPECT_EQ(plane(zlta), nullptr);
    EXPECT_EQ(scene().probes.at(scene().named("Carrier").xy(), {probe::airports, probe::tracks}), nullptr);

    // The first stop is not checked, as the plane may have been anywhere when the carrier left.
    // The next two must be both remaining airports, in either order.
    nextStop();
    EXPECT_THAT((std::vector{nextStop(), nextStop()}),
                testing::UnorderedElementsAre(airport(0).xy(), airport(1).xy()));
    EXPECT_TRUE(stepUntil([&] { return airportCount() == 3; }, 20 * framesPerDay));
}

TEST_F(Planes, ComeToARouteWhoseOnlyTrackWasInHandWhenTheCarrierLeft) {
    stage({{kruh, {-3, 0}}, {stvorec, {3, 0}}}, "Mexico");
    ASSERT_TRUE(stepUntil([&] { return airportCount() == 3; }, 20 * framesPerDay));
    drawRoute(cervena, {0, 2});
    pointer(PointerEvent::Kind::down, pixel(airport(0).xy()));
    // Starts the departure at once, while the pointer is still down on airport 0, instead of
    // waiting for days to pass.
    scene().named("Carrier").get<lietadlovaLod>().odid = true;
    step(5);
    ASSERT_EQ(plane(cervena), nullptr);

    pointer(PointerEvent::Kind::up, pixel(airport(1).xy()));
    ASSERT_NE(plane(cervena), nullptr);
    EXPECT_EQ(nextStop(), airport(1).xy());
}

}  // namespace
}  // namespace velarion
