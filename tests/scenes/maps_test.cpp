// Whole runs on the real maps, by pointer input alone.
#include "bot/bot.hpp"
#include "bot/monkey.hpp"
#include "play/airport_naming.hpp"
#include "playtest/run_state.hpp"
#include "scenes/map/map_data.hpp"
#include "support/map_test.hpp"

namespace velarion {
namespace {

using testing::Contains;
using testing::HasSubstr;

using Europe = MapTest;

TEST_F(Europe, AGoodIsDeliveredAcrossAChangeOfPlanes) {
    openMap();
    const std::array sites{airport(0).xy(), airport(1).xy(), airport(2).xy()};
    hand.dragWorld(sites[0], sites[1]);
    click("zlta");
    hand.dragWorld(sites[1], sites[2]);

    // Only the circle's goods can be on the red plane as triangles, and only yellow reaches the triangle.
    const auto carries = [&](RouteColour colour) {
        // True while at least one triangle is among the goods aboard the plane of that colour.
        return std::ranges::count(shapesOf(plane(colour)->paluba), trojuholnik) > 0;
    };
    const auto waitFor = [&](const std::function<bool()>& condition) {
        // Clicks Button1 on every frame and leaves the verdict to the condition alone, for up to
        // 20 days of play.
        return stepUntil([&] { return hand.click("Button1"), condition(); }, 20 * framesPerDay);
    };
    ASSERT_TRUE(waitFor([&] { return carries(cervena); }));
    // Waits for the triangle to come aboard and then to leave, which catches the frame of
    // unloading. That is why the red plane must stand exactly at the middle airport on the next
    // line.
    ASSERT_TRUE(waitFor([&] { return !carries(cervena); }));
    EXPECT_EQ(plane(cervena)->object().xy(), sites[1]);
    // The good just set down is the last in the airport's list. The reference follows this one
    // object from here on, through its change of parent and its end.
    const Ref<passengerScript> good =
        nearestAirport(scene(), sites[1])->object().get<letiskoPassengerSpawn>().passengers.back();
    ASSERT_EQ(good->shape, trojuholnik);

    ASSERT_TRUE(waitFor([&] { return good->object().parent() == &plane(zlta)->object(); }));
    ASSERT_TRUE(waitFor([&] { return plane(zlta)->object().xy() == sites[2]; }));
    const int before = delivered();
    // The reference turns false once the good is destroyed, which must happen within three frames
    // of landing and raise the count.
    ASSERT_TRUE(stepUntil([&] { return !good; }, 3));
    EXPECT_GT(delivered(), before);
}

TEST_F(Europe, TheSameSeedAndInputGiveTheSameRun) {
    const auto play = [&](std::uint64_t seed) {
        // The seed is set before the scene opens, so random draws made during opening are covered
        // too. The run with seed 8 shows that the compared state really depends on the seed.
        game.random = Random(seed);
        open("Europe");
        Bot(game).playUntilGameOver(12 * framesPerDay);
        return runState(scene()).dump();
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

class EveryMap : public MapTest, public testing::WithParamInterface<Map> {
protected:
    // The test parameter is already set while the fixture is being built, so a member initialiser
    // may read it.
    const MapInfo& map = mapInfo(GetParam());
};

TEST_P(EveryMap, IsPlayedLostContinuedLostAgainAndLeft) {
    store({.money = 7, .tickets = 1});
    open(std::string(map.sceneName));
    Bot bot(game);
    ASSERT_TRUE(bot.playUntilGameOver(400 * framesPerDay));
    click("UseTicket");
    ASSERT_TRUE(bot.playUntilGameOver(400 * framesPerDay));

    // These figures are read before Exit, because the scene that holds them is replaced by the
    // menu.
    const int customers = delivered();
    const int days = manager<spawnLetisko>().dayCounter;
    const float seconds = game.clock.sinceSceneLoad();
    EXPECT_GT(customers, 50);
    click("Exit");
    ASSERT_EQ(scene().name(), "menu");

    const Data saved = stored();
    EXPECT_NEAR(saved.odohranyCas, seconds, 0.01);
    // bestDay and best are pointers to members of Data, so one test body reaches the right pair of
    // fields for each map.
    EXPECT_NEAR(saved.*map.bestDay, days, 2);
    // Time and day are only known roughly, so they are checked above and copied here, which lets
    // the rest be compared exactly. With 60 customers, money must be 67 and the best score 60;
    // tickets must be 0, since the only one paid for the second run.
    Data expected{.odohranyCas = saved.odohranyCas, .money = 7 + customers, .bestScore = customers};
    expected.*map.best = customers;
    expected.*map.bestDay = saved.*map.bestDay;
    EXPECT_EQ(saved, expected);
}

TEST_P(EveryMap, KeepsAirportsAndTheirGoodsClearOfTheControls) {
    openMap(std::string(map.sceneName));
    // Controls that are hidden at the start are switched on, so that their areas are checked as
    // well.
    manager<addRewards>().TimeControllpanel->setActive(true);
    manager<addRewards>().passangersOfPlane->setActive(true);
    manager<pomenovanieLetisk>().inputObject->setActive(true);
    const MapData data = loadMapData(setup.assetFolder, map.id);

    std::vector<Bounds> sites{data.spawnArea};
    // The carrier is a single point, given as an area of no size; the margins below turn it into a
    // real rectangle.
    if (data.carrier) sites.push_back({data.carrier->anchor, data.carrier->anchor});
    for (const Vec2 window : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        // The three windows have the shapes 16:9, 4:3 and 21:9. The pixel areas are worked out
        // inside the loop because they depend on this size.
        game.viewport.pixels = window;
        for (const Bounds& site : sites) {
            // What the countdown rings can cover, and what twenty-five goods can.
            const Bounds rings{pixel({site.min.x - 1, site.max.y + 1}),
                               pixel({site.max.x + 1, site.min.y - 1})};
            // World y grows upwards and pixel y downwards, so the smallest pixel corner comes from
            // the lowest x and the highest y. For an airport at (0, 0) the goods reach from x 0 to
            // 3.19 and from y -0.29 down to -2.77.
            const Bounds goods{pixel({site.min.x, site.max.y - 0.29f}),
                               pixel({site.max.x + 3.19f, site.min.y - 2.77f})};
            for (const PointerTarget* control : scene().controls.targets()) {
                const Bounds area = control->pixelArea();
                EXPECT_FALSE(control->catchesPointer && (area.overlaps(rings) || area.overlaps(goods)))
                    << control->object().name();
            }
        }
    }
}

TEST_P(EveryMap, HasRoomForThreeColoursBetweenAnyTwoStartingAirports) {
    // Takes the midpoint of the stretch between the second and third points of the track that
    // leaves this airport, so the line needs at least three points.
    const auto middle = [&](std::size_t start, RouteColour colour) {
        const std::vector<Vec2>& points = airport(start).ownTrack(oddChild(colour)).line.points;
        return (points[1] + points[2]) / 2.0f;
    };
    // Both directions of each pair are tried, because the midpoint is measured on the track at the
    // airport where the route starts.
    for (const auto& [from, to] : {std::pair(0U, 1U), {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}}) {
        // Opening the map again removes the routes of the previous pair, so exactly three colours
        // share the way.
        openMap(std::string(map.sceneName));
        for (const RouteColour colour : {cervena, zlta, tyrkysova}) drawRoute(colour, {from, to});
        EXPECT_GT(glm::distance(middle(from, zlta), middle(from, cervena)), 0.2f) << from << " to " << to;
        EXPECT_GT(glm::distance(middle(from, tyrkysova), middle(from, zlta)), 0.2f) << from << " to " << to;
    }
}

// The asset name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMap,
                         testing::Values(Map::europa, Map::middleEarth, Map::USA, Map::russia, Map::africa,
                                         Map::mexico, Map::asia, Map::australia),
                         [](const auto& test) { return std::string(mapInfo(test.param).asset); });

class Tutorial : public MapTest {
protected:
    // Steps until some text on screen contains the words and gives up after 1200 frames. A check
    // that expects false therefore always plays all of them.
    bool hintSays(const char* words) {
        return stepUntil([&] { return testing::Value(texts(), Contains(HasSubstr(words))); }, 20 * 60);
    }
};

TEST_F(Tutorial, IsCompletedByFollowingItsHints) {
    openMap("Tutorial");
    // Looked up anew on each call, because the cursor moves on from step to step.
    const auto cursor = [&] { return scene().named("Cursor").xy(); };

    click("zlta");
    EXPECT_FALSE(hintSays("Click")) << "yellow is not what the cursor asks for";
    hand.tapWorld(cursor());
    ASSERT_TRUE(hintSays("triangel then realese"));
    hand.dragWorld(airport(0).xy(), airport(1).xy());
    EXPECT_EQ(airportCount(), 2);

    ASSERT_TRUE(hintSays("rectangle then realese"));
    hand.dragWorld(cursor(), airport(2).xy());
    hand.tapWorld(cursor());
    hand.dragWorld(cursor(), airport(2).xy());

    ASSERT_TRUE(hintSays("Click on yellow track"));
    hand.tapWorld(airport(4).xy());
    ASSERT_TRUE(hintSays("Click on yellow track")) << "a track in hand is not drawn yet";
    hand.tapWorld(airport(2).zlta_linka.at(0)->line.points[3]);
    ASSERT_TRUE(hintSays("from triangel\n to circle"));
    hand.dragWorld(cursor(), airport(4).xy());
    ASSERT_TRUE(hintSays("circle to rectangle"));
    hand.dragWorld(cursor(), airport(2).xy());

    ASSERT_TRUE(hintSays("Weather conditions"));
    EXPECT_TRUE(stepUntil([&] { return plane(zlta)->leti() && plane(zlta)->speed == 1; }, 10 * 60));
    ASSERT_TRUE(hintSays("Well done!"));
    // The menu must come 101 to 103 frames after the closing words: not yet at 100, but by 103.
    // The tutorial leaves the stored record at its defaults.
    step(100);
    EXPECT_EQ(scene().name(), "Tutorial");
    step(3);
    EXPECT_EQ(scene().name(), "menu");
    EXPECT_EQ(stored(), Data());
}

TEST_F(Tutorial, TakesEachHintedTrackInEitherDirection) {
    // Five tracks are drawn, each in one of two directions, which makes 2^5 = 32 combinations.
    for (unsigned backwards = 0; backwards < 32; ++backwards) {
        SCOPED_TRACE(backwards);
        auto draw = [&, turns = backwards](std::size_t from, std::size_t to) mutable {
            // The lowest bit decides this track and the halving brings up the next. For backwards
            // = 5 the first and third tracks are swapped and the others are not. The lambda holds
            // its own copy, so the loop counter stays untouched.
            if (std::exchange(turns, turns / 2) % 2 == 1) std::swap(from, to);
            hand.dragWorld(airport(from).xy(), airport(to).xy());
        };
        openMap("Tutorial");
        click("cervena");
        draw(0, 1);
        ASSERT_TRUE(hintSays("rectangle then realese"));
        draw(1, 2);
        click("zlta");
        draw(3, 2);
        ASSERT_TRUE(hintSays("Click on yellow track"));
        hand.tapWorld(airport(2).zisti2trateLetiska(zlta).at(0)->line.points[3]);
        ASSERT_TRUE(hintSays("from triangel\n to circle"));
        draw(3, 4);
        ASSERT_TRUE(hintSays("circle to rectangle"));
        draw(4, 2);
        ASSERT_TRUE(hintSays("Weather conditions"));
    }
}

using RandomPlay = MapTest;

TEST_F(RandomPlay, LogsNoErrorInAnyScene) {
    // The purse is filled before the menu opens, so random play does not start with an empty one.
    store({.money = 3000, .tickets = 20});
    open("menu");
    Monkey(game, 1).play(150'000);
}

}  // namespace
}  // namespace velarion
