/*
 * Draws and deletes tracks with simulated taps and drags on a map of four airports, and checks the
 * tracks, end markers, planes and sounds that result. A drag from one airport to another lays a
 * track in the selected colour, and a tap on a track of that colour deletes it. Later tests call
 * the simpler layouts on a track still in hand, check which colours can be selected, and let two
 * prototype components follow the same pointer events.
 */
#include "routes/drawer.hpp"

#include "engine/button.hpp"
#include "routes/colour_buttons.hpp"
#include "routes/prototypes.hpp"
#include "support/map_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using Kind = PointerEvent::Kind;

class Drawing : public MapTest {
protected:
    void SetUp() override {
        stage({{kruh, {-8, 0}}, {stvorec, {0, 3}}, {trojuholnik, {6, -3}}, {kriz, {-4, -5}}});
    }

    std::size_t tracksOnMap() const { return scene().allTagged(tag::track).size(); }
    bool markerShows(std::size_t index, RouteColour colour) const {
        return airport(index).endZnak(colour)->object().active();
    }
};

TEST_F(Drawing, EveryColourDrawsMarksAndDeletesItsOwnTracks) {
    for (const RouteColour colour : allRouteColours) {
        SCOPED_TRACE(routeInfo[colour].word);
        host.sounds.clear();
        drawRoute(colour, {0, 1, 2});
        step();
        Track& first = airport(0).ownTrack(oddChild(colour));
        EXPECT_EQ(first.object().name(), std::string(routeInfo[colour].word) + "_trat_2");
        EXPECT_THAT(airport(1).linka(colour), ElementsAre(Ref(first)));
        EXPECT_TRUE(markerShows(0, colour) && !markerShows(1, colour) && markerShows(2, colour));
        EXPECT_EQ(plane(colour) != nullptr, colour != modra);

        // Each tap deletes one track, as its colour is still selected. Two tracks laid and two
        // deleted give the two plucks and two thuds below.
        hand.tapWorld(first.line.points[3]);
        hand.tapWorld(airport(1).ownTrack(oddChild(colour)).line.points[1]);
        step();
        EXPECT_EQ(tracksOnMap(), 0);
        EXPECT_EQ(airport(1).ends(colour), 0);
        EXPECT_EQ(plane(colour), nullptr);
        EXPECT_THAT(host.sounds, ElementsAre("pluck", "pluck", "thud", "thud"));
    }
}

TEST_F(Drawing, SnapsOnlyWithinReachOfAnotherAirportThatHasRoom) {
    hand.tapWorld(airport(0).xy());
    // The reach ends between 1.99 and 2.01 from the airport: this drag leaves nothing, the next
    // one snaps.
    hand.dragWorld(airport(0).xy(), airport(1).xy() + Vec2(2.01f, 0));
    EXPECT_EQ(tracksOnMap(), 0);

    hand.dragWorld(airport(0).xy(), airport(1).xy() + Vec2(1.99f, 0));
    drawRoute(cervena, {0, 2});
    EXPECT_TRUE(airport(0).ownTrack(evenChild(cervena)).attached());

    // Airport 0 already has its two ends, so neither the way in from airport 3 nor the way back
    // adds a track.
    drawRoute(cervena, {3, 0, 3});
    EXPECT_EQ(tracksOnMap(), 2) << "an airport with two ends takes no third";
}

TEST_F(Drawing, ASecondColourLiesBesideTheFirstAndCannotDeleteIt) {
    // Stored as true, volume silences: each of the two tracks drawn below would otherwise leave a
    // pluck.
    store({.volume = true});
    drawRoute(cervena, {0, 1});
    drawRoute(zlta, {0, 1});
    const Vec2 redBend = airport(0).ownTrack(oddChild(cervena)).line.points[2];
    EXPECT_EQ(airport(0).ownTrack(oddChild(zlta)).line.points[2], redBend + Vec2(0, 0.4f));

    // One unit right of the bend is (-4, 3), on the cervena run from (-5, 3) to (0, 3), while zlta
    // is selected.
    hand.tapWorld(redBend + Vec2(1, 0));
    EXPECT_EQ(tracksOnMap(), 2);
    EXPECT_THAT(host.sounds, testing::IsEmpty());
}

TEST_F(Drawing, OnlyPurpleAndOrangeStepSidewaysPastAnAirportOnTheWayDownRight) {
    for (const RouteColour colour : allRouteColours) {
        // The bend, at (3, 2), lies on a track, and the third airport is in the middle of the run.
        stage({{kruh, {0, 5}}, {stvorec, {3, -2}}, {trojuholnik, {3, 0}}});
        // Both routes leave (0, 5) by the same diagonal, 3 across and 3 down to (3, 2), so this
        // one covers the bend. It needs another colour than the one under test.
        drawRoute(colour == cervena ? zlta : cervena, {0, 2});
        drawRoute(colour, {0, 1});
        const Vec2 bend = airport(0).ownTrack(oddChild(colour)).line.points[2];
        const Vec2 expected = colour == fialova || colour == orandzova ? Vec2(3.4f, 2) : Vec2(3, 2.4f);
        EXPECT_LT(glm::distance(bend, expected), 1e-5f) << routeInfo[colour].word;
    }
}

TEST_F(Drawing, AControlTakesThePressButNotTheReleaseOfADrag) {
    drawRoute(cervena, {0, 1});
    const Vec2 onTrack = airport(0).ownTrack(oddChild(cervena)).line.points[3];
    Object& cover = scene().create("Cover", onTrack);
    // Wide enough to reach from the middle of the run, (-2.5, 3), over airport 1 at (0, 3), where
    // the second drag is released.
    cover.size = {8, 2};
    cover.add<Button>();

    hand.tapWorld(onTrack);
    EXPECT_EQ(tracksOnMap(), 1);
    drawRoute(cervena, {2, 1});
    EXPECT_EQ(airport(1).ends(cervena), 2);
}

TEST_F(Drawing, ADragWhoseAirportDisappearsIsDropped) {
    pointer(Kind::down, pixel(airport(0).xy()));
    pointer(Kind::move, pixel(airport(1).xy()));
    airport(0).object().destroy();
    step();
    // Index 0 now means one of the airports left, so the release is on an existing airport and
    // still lays nothing.
    pointer(Kind::up, pixel(airport(0).xy()));
    EXPECT_EQ(tracksOnMap(), 0);
    EXPECT_EQ(airport(0).ends(cervena), 0);
}

TEST_F(Drawing, TheSimplerLayoutsLayTheTrackInHand) {
    drawRoute(zlta, {0, 1});
    drawRoute(zelena, {0, 1});
    click("cervena");
    pointer(Kind::down, pixel(airport(0).xy()));
    pointer(Kind::move, pixel(airport(1).xy()));
    auto& drawer = manager<ButtonManager>().holders[cervena]->get<RouteDrawer>();
    const std::vector<Vec2>& points = airport(0).ownTrack(oddChild(cervena)).line.points;

    // The two finished tracks have their bends at heights 3 and 3.4. drawRec3 moves past both to
    // 3.8, drawRec4 moves aside once to 3.4, and drawRec stays at 3 and leaves out the midpoints.
    drawer.drawRec3();
    EXPECT_FLOAT_EQ(points[2].y, 3.8f);
    drawer.drawRec4();
    EXPECT_FLOAT_EQ(points[2].y, 3.4f);
    drawer.drawRec();
    EXPECT_THAT(points, ElementsAre(Vec2(-8, 0), Vec2(-5, 3), Vec2(0, 3)));
}

TEST_F(Drawing, OnlyUnlockedColoursCanBeSelected) {
    auto& colours = manager<ButtonManager>();
    EXPECT_EQ(colours.selected(), cervena);
    click("tyrkysova");
    EXPECT_EQ(colours.selected(), cervena);
    EXPECT_EQ(colours.buttons[tyrkysova]->colour, (Colour{0.5f, 0.5f, 0.5f}));

    stats().unlockNextColour();
    click("tyrkysova");
    EXPECT_EQ(colours.buttons[tyrkysova]->colour, Colour::bytes(0, 65, 255));
    EXPECT_EQ(colours.buttons[tyrkysova]->object().size, Vec2(85));
    EXPECT_EQ(colours.buttons[cervena]->object().size, Vec2(40));

    stats().aktivovanaTrat.fill(true);
    // Calling the methods gets round the buttons, and even then orandzova() leaves modra selected,
    // although every colour is unlocked.
    colours.modra();
    colours.orandzova();
    EXPECT_EQ(colours.selected(), modra);
    EXPECT_FALSE(canClick("modra") || canClick("orandzova"));
}

class Prototypes : public Drawing {
protected:
    template <class Prototype>
    const std::vector<Vec2>& attach() {
        // Naming deselects the colour, so the drags that follow move the prototype without laying
        // real tracks.
        manager<ButtonManager>().setNameActived();
        Object& object = scene().create("Prototype");
        object.add<Prototype>();
        return object.add<Line>(0.2f, black).points;
    }
};

TEST_F(Prototypes, PomocnyFollowsThePointerBesideATrackUntilTheRelease) {
    drawRoute(cervena, {0, 1});
    const auto& points = attach<pomocny>();
    hand.dragWorld(airport(0).xy(), airport(1).xy());
    pointer(Kind::move, pixel({5, 5}));
    ASSERT_EQ(points.size(), 5);
    EXPECT_LT(glm::distance(points[2], Vec2(-5, 3.4f)), 1e-4f);
}

TEST_F(Prototypes, LinedrawKeepsSnappedSegmentsAndNeverShrinksBelowEmpty) {
    const auto& points = attach<linedraw>();
    // The release is about 1.41 from the airport, within reach, so the segment ends at its centre.
    // The next drag ends near no airport and is dropped.
    hand.dragWorld(airport(0).xy(), airport(1).xy() + Vec2(1, 1));
    hand.dragWorld(airport(1).xy(), {8, 5});
    EXPECT_THAT(points, ElementsAre(airport(0).xy(), airport(1).xy()));

    // A dropped drag that passed another airport makes the next release take a kept segment too.
    pointer(Kind::down, pixel(airport(1).xy()));
    pointer(Kind::move, pixel(airport(2).xy()));
    pointer(Kind::up, pixel({8, 5}));
    // The first tap takes the kept segment, and the others must cope with an empty list.
    for (int i = 0; i < 3; ++i) hand.tapWorld({8, 5});
    EXPECT_THAT(points, testing::IsEmpty());
}

}  // namespace
}  // namespace velarion
