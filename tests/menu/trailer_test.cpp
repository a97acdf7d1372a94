/*
 * Checks the trailer scene, where keys move the camera from shot to shot and switch planes, map
 * and titles, and the plane that shuttles along a line. The first test presses the keys in story
 * order, since later checks build on planes switched on earlier. The second records positions
 * frame by frame on a line of its own.
 */
#include "menu/trailer.hpp"

#include "engine/image.hpp"
#include "engine/line.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using Trailer = MenuTest;

TEST_F(Trailer, TheKeysWalkTheShotsClearTheMapAndBringTheTitles) {
    open("trailer");
    const auto& director = scene().named("Director").get<trailer_manager>();
    EXPECT_EQ(liveShot(), "CM1");
    for (const auto& [key, shot, plane] : {std::tuple('Q', "CM2", director.Modre_lietadlo),
                                           {'W', "CM3", director.Zlte_lietadlo},
                                           {'E', "CM4", director.Cervene_lietadlo},
                                           {'R', "CM5", director.Zelene_lietadlo}}) {
        EXPECT_FALSE(plane->active());
        press(Key{key});
        EXPECT_TRUE(plane->active());
        EXPECT_EQ(liveShot(), shot);
    }

    press(Key{'T'});
    // Long enough for the fades to end; alpha under 0.02 counts as gone. The green plane stays
    // active and just its picture is invisible.
    step(70);
    EXPECT_EQ(liveShot(), "CM6");
    for (const auto& airport : director.letisko) EXPECT_FALSE(airport->active());
    for (const auto& line : director.trat) EXPECT_LT(line->get<Line>().colour.a, 0.02f);
    EXPECT_FALSE(director.Cervene_lietadlo->active());
    EXPECT_TRUE(director.Zelene_lietadlo->active());
    EXPECT_LT(director.Zelene_lietadlo->child(1).get<Image>().shownColour().a, 0.02f);

    EXPECT_FALSE(shows("Velarion"));
    press(Key{'Z'});
    step(10);
    EXPECT_TRUE(shows("Velarion"));
}

TEST_F(Trailer, APlaneRestsOneFrameAtEachPointAndTwoAtEachEnd) {
    open("shuttle", [](Scene& scene) {
        Object& line = scene.create("Line");
        line.add<Line>(1.0f, white).points = {{0, 0}, {1, 0}, {2, 0}};
        auto& flight = scene.create("Plane").add<trailer_fly>();
        flight.lr1 = line;
        // Fast enough to cross a gap of one unit in a single step, so no position between points
        // is read.
        flight.speed = 100;
    });
    std::vector<float> places;
    for (int frame = 0; frame < 12; ++frame) {
        places.push_back(scene().named("Plane").xy().x);
        step();
    }
    // The middle point is read twice, on arrival and for one rest; the ends three times, on
    // arrival and for two rests.
    EXPECT_THAT(places, testing::ElementsAre(1, 1, 2, 2, 2, 1, 1, 0, 0, 0, 1, 1));
}

}  // namespace
}  // namespace velarion
