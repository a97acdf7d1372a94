/*
 * Checks the renderer by drawing commands on a 400 by 300 canvas and measuring the pixels. Most
 * tests go through inkOf(), which draws one command and returns its total ink, its darkest pixel
 * and its extent, to be compared with plain geometry. Others draw whole frames with show() and
 * look at the counters, at changed() or at a second renderer that starts afresh. One Renderer
 * serves a whole test, so its caches carry over from one drawing to the next.
 */
#include "platform/renderer.hpp"

#include <gmock/gmock.h>

#include <numbers>

#include "engine/random.hpp"

namespace velarion {
namespace {

constexpr Point canvas{400, 300};
constexpr float pi = std::numbers::pi_v<float>;

draw::Stroke line(std::vector<Vec2> points, float width, Colour colour = black) {
    return {std::move(points), width, width, colour, colour};
}

/// A square island 4 units across with a lake 2 across, and a shore far out of view on the left.
draw::Backdrop island(Vec2 origin, float pixelsPerUnit) {
    // Static, so the calls share one Scenery object. The lake's outline runs the opposite way to
    // the island's and cuts a hole, leaving 16 - 4 = 12 square units.
    static const auto scenery =
        std::make_shared<const Scenery>(Scenery{white,
                                                {},
                                                {{.paths = {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}},
                                                            {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}},
                                                            {{-900, -5}, {-800, 0}, {-900, 5}}},
                                                  .colour = black}}});
    return {scenery, origin, pixelsPerUnit};
}

/// Draws in black on white, and weighs the ink.
class RendererTest : public testing::Test {
protected:
    void show(std::vector<draw::Command> commands, bool cameraMoving = false) {
        renderer.draw({white, cameraMoving, std::move(commands)}, canvas);
    }

    draw::Text text(std::string_view markup, Bounds area = {{20, 20}, {380, 280}}) {
        spans = parseMarkup(markup);
        return {spans, area, 1, 40, black, Align::centre, VerticalAlign::middle, true, false, false};
    }

    float inkAt(int x, int y) const {
        // Reads the lowest byte of the pixel alone, which is enough for black, white and the greys
        // between them.
        return 1 - static_cast<float>(renderer.picture().at(x, y) & 0xff) / 255;
    }

    struct Ink {
        float total = 0;
        float darkest = 0;
        // Starts inside out, so the first dark pixel sets both corners; without one it stays
        // inverted.
        Bounds extent{canvas, {}};
    };
    Ink inkOf(const draw::Command& command, bool cameraMoving = false) {
        show({command}, cameraMoving);
        Ink ink;
        for (int y = 0; y < canvas.y; ++y) {
            for (int x = 0; x < canvas.x; ++x) {
                ink.total += inkAt(x, y);
                ink.darkest = std::max(ink.darkest, inkAt(x, y));
                // Faint edge pixels count towards the total but not towards the extent.
                if (inkAt(x, y) < 0.4f) continue;
                ink.extent = {glm::min(ink.extent.min, Vec2(x, y)),
                              glm::max(ink.extent.max, Vec2(x + 1, y + 1))};
            }
        }
        return ink;
    }

    std::vector<TextSpan> spans;
    Renderer renderer{VELARION_TEST_ASSETS};
};

TEST_F(RendererTest, ShapesCoverTheirTrueArea) {
    const Vec2 centre{200.3f, 150.6f};
    // Expected areas in pixels. A corner radius of 10 trades four 10 by 10 squares for a circle of
    // 100 pi. The pies are shares of 2500 pi. The line is 300 long with two half-round ends of
    // radius 4, and its repeated point adds nothing. Shapes reaching past the canvas count only
    // where they are visible: the island at the origin shows a quarter, 3 of its 12 units.
    const std::pair<draw::Command, float> cases[] = {
        {draw::Box{Bounds::around(centre, {10.5f, 7.25f}), 0, black}, 10.5f * 7.25f},
        {draw::Box{Bounds::around(centre, {90, 20}), 10, black}, 70 * 20 + 100 * pi},
        {draw::Box{Bounds::around(centre, {200, 100}), 10, black, 6}, 200 * 100 - 400 + 100 * pi},
        {draw::Box{Bounds::around(centre, {1e7f, 1e7f}), 0, black}, canvas.x * canvas.y},
        {draw::Pie{centre, 50, 0.1f, black}, 250 * pi},
        {draw::Pie{centre, 50, 0.5f, black}, 1250 * pi},
        {draw::Pie{centre, 50, 0.9f, black}, 2250 * pi},
        {line({{10, 10}, {10, 10}, {130, 100}, {250, 190}}, 8), 300 * 8 + 16 * pi},
        {line({{-50, 20.2f}, {500, 20.2f}}, 0.5f), 0.5f * canvas.x},
        {island(centre, 10.1f), 12 * 10.1f * 10.1f},
        {island({0, 0}, 10.1f), 3 * 10.1f * 10.1f},
    };
    for (const auto& [command, area] : cases)
        EXPECT_NEAR(inkOf(command).total, area, area * 0.01f) << command.index();
}

TEST_F(RendererTest, PiesRunClockwiseAndArtTurnsTheOtherWay) {
    // A quarter fills the upper right of the circle, so pies start at the top and run clockwise.
    const Bounds slice = inkOf(draw::Pie{{200, 150}, 50, 0.25f, black}).extent;
    EXPECT_EQ(slice.min, Vec2(200, 100));
    EXPECT_EQ(slice.max, Vec2(250, 150));

    show({draw::Art{"shapes/good-triangle", Bounds::around({200, 150}, {100, 100}), 90, black}});
    // The two points mirror each other about the centre at x = 200, so ink at just one of them
    // tells which way the art turned.
    EXPECT_EQ(inkAt(220, 172), 1) << "the base is on the right";
    EXPECT_EQ(inkAt(180, 172), 0);
}

TEST_F(RendererTest, NeitherJoinsNorFilteredEdgesAreDarker) {
    // Two segments painted one over the other at half opacity would reach 0.75 at the join, so the
    // stroke must be painted as one shape.
    EXPECT_NEAR(inkOf(line({{50, 50}, {200, 60}, {60, 90}}, 12, black.withAlpha(0.5f))).darkest, 0.5f, 0.01f);
    // White art on white must vanish; edges blended with transparent black would show as ink.
    EXPECT_EQ(inkOf(draw::Art{"plane", {{100, 100}, {147, 147}}, 33, white}).darkest, 0);
}

TEST_F(RendererTest, TextIsAlignedByItsCapitals) {
    draw::Text label = text("HOH");
    const Bounds centred = inkOf(label).extent;
    EXPECT_NEAR(centred.centre().x, 200, 1);
    EXPECT_NEAR(centred.centre().y, 150, 1);
    EXPECT_NEAR(centred.size().y, 40 * Fonts::capHeight, 1);

    label.align = Align::right;
    label.verticalAlign = VerticalAlign::top;
    const Bounds cornered = inkOf(label).extent;
    EXPECT_NEAR(cornered.max.x, 378, 2);
    EXPECT_NEAR(cornered.min.y, 32, 1);
}

TEST_F(RendererTest, TextWrapsOrShrinksToItsArea) {
    draw::Text label = text("HHH HHH HHH", {{100, 20}, {300, 280}});
    // The text wraps to two lines, 1.3 x 40 = 52 pixels apart, plus the height of one capital.
    // With bestFit it shrinks to a single line that nearly fills the 200 pixels.
    EXPECT_NEAR(inkOf(label).extent.size().y, 40 * (1.3f + Fonts::capHeight), 1);
    label.bestFit = true;
    const Vec2 shrunk = inkOf(label).extent.size();
    EXPECT_NEAR(shrunk.x, 196, 4);
    EXPECT_LT(shrunk.y, 28);
}

TEST_F(RendererTest, TextKeepsItsBlanksKerningAndForeignLetters) {
    const auto width = [&](std::string_view markup) { return inkOf(text(markup)).extent.size().x; };
    EXPECT_GT(width("H   H"), width("H H") + 15);
    EXPECT_LT(width("AVAVAV"), width("AAAVVV") - 3);
    EXPECT_GT(width("H<sprite=\"coin\" name=\"coin\">H"), width("HH") + 40);
    EXPECT_GT(width("Щ"), width("Г") + 10) << "two boxes for missing letters would be alike";
    // The length is given because the text holds a zero byte. Neither that nor the broken UTF-8
    // around it may end the text early: the second H must still appear, further right.
    EXPECT_GT(width(std::string("H\xff\0\xe2H", 5)), width("HH") + 20);
}

TEST_F(RendererTest, RepaintingOnlyTheChangesGivesTheSamePictureAsStartingAfresh) {
    // A fixed seed keeps the sequence of pictures the same on each run.
    Random random(5);
    const auto point = [&] { return Vec2{random.real(-30, 430), random.real(-30, 330)}; };
    const auto anything = [&]() -> draw::Command {
        const Colour colour{random.real(0, 1), 0.5f, 0, random.real(0.3f, 1.2f)};
        switch (random.integer(0, 4)) {
            case 0: return draw::Box{Bounds::around(point(), {90, 50}), 12, colour, random.real(0, 8)};
            case 1: return draw::Pie{point(), 40, random.real(0, 1), colour};
            case 2: return draw::Art{"plane", Bounds::around(point(), {60, 60}), random.real(1, 359), colour};
            default: return draw::Stroke{{point(), point(), point()}, 0, 14, transparent, colour};
        }
    };
    std::vector<draw::Command> commands{island({200, 150}, 40), text("Mar 14")};
    while (commands.size() < 20) commands.push_back(anything());

    for (int frame = 0; frame < 12; ++frame) {
        // The upper bound is exclusive, as the 20 commands have indexes 0 to 19. The swap below
        // starts at 1, so the island stays at the bottom while the drawing order of the rest
        // changes.
        commands[random.integer(2, 20)] = anything();
        std::swap(commands[random.integer(1, 20)], commands.back());
        show(commands);
        // Has no earlier frame to build on, so a spot the other renderer failed to repaint shows
        // up as a difference.
        Renderer fresh(VELARION_TEST_ASSETS);
        fresh.draw({white, false, commands}, canvas);
        ASSERT_TRUE(renderer.picture() == fresh.picture()) << frame;
    }
}

TEST_F(RendererTest, AStillFrameMakesNothingAndAZoomLittle) {
    draw::Text label = text("Europe");
    const auto showAt = [&](float zoom, bool moving) {
        label.pixelsPerUnit = zoom;
        show({island({200, 150}, 40 * zoom), label, draw::Art{"coin", {{}, Vec2(50 * zoom)}, 0, white}},
             moving);
        return renderer.counters();
    };
    const Renderer::Counters first = showAt(1, false);
    EXPECT_EQ(showAt(1, false), first);
    EXPECT_TRUE(renderer.changed().empty());

    // About 50 zoom steps while the camera moves. The backdrop made for the first frame must serve
    // them all, and text and art together may be made six times at most, the first time included.
    for (float zoom = 1; zoom < 1.25f; zoom += 0.005f) showAt(zoom, true);
    EXPECT_EQ(renderer.counters().backdropsRasterised, 1U);
    EXPECT_LE(renderer.counters().textRasterised + renderer.counters().artRasterised, 6U);

    // Made at 40 pixels a unit and shown at 50, the backdrop must still cover 12 x 50 x 50 = 30000
    // pixels, centred on its new origin.
    const Ink stretched = inkOf(island({210, 140}, 50), true);
    EXPECT_NEAR(stretched.total, 12 * 50 * 50, 100);
    EXPECT_EQ(stretched.extent.centre(), Vec2(210, 140));
}

TEST_F(RendererTest, SceneryFadesOutTowardsWhereItIsCutOff) {
    Scenery land{
        white, {{-4, -2}, {4, 3}}, {{.paths = {{{-4, -2}, {4, -2}, {4, 3}, {-4, 3}}}, .colour = black}}, 1};
    show({draw::Backdrop{std::make_shared<Scenery>(land), {200, 150}, 40}});
    EXPECT_EQ(inkAt(200, 150), 1);
    // A hard edge would jump by 1 between neighbours. Steps of at most 0.05 spread the way from
    // full ink to none over 20 pixels or more.
    for (int x = 1; x < canvas.x; ++x) ASSERT_NEAR(inkAt(x, 150), inkAt(x - 1, 150), 0.05f) << x;
    for (int y = 1; y < canvas.y; ++y) ASSERT_NEAR(inkAt(200, y), inkAt(200, y - 1), 0.05f) << y;
}

TEST_F(RendererTest, OldPicturesMakeRoomForNew) {
    // Each number makes a new large label, so the cache has to let go of old ones to stay under 5
    // MiB.
    for (int count = 0; count < 400; ++count) {
        draw::Text label = text(std::to_string(count * 1111));
        label.fontSize = 120;
        show({label});
    }
    EXPECT_LT(renderer.counters().cachedBytes, 5U << 20);
}

TEST_F(RendererTest, AbsurdPlacesDrawNothingAndMissingArtIsNamed) {
    // NaN corners stand for a position that cannot be computed; like the far-off and empty shapes
    // below, they must leave the canvas white without an exception.
    const Bounds nowhere{Vec2(NAN), Vec2(NAN)};
    for (const draw::Command& command : std::initializer_list<draw::Command>{
             draw::Box{nowhere, 1, black}, draw::Art{"coin", nowhere, 0, white}, text("a", nowhere),
             line({}, 3), line({{1e30f, 1e30f}, {-1e30f, 1e30f}}, 3),
             draw::Pie{{1e20f, 0}, 5, 0.5f, black}}) {
        EXPECT_EQ(inkOf(command).total, 0) << command.index();
    }
    EXPECT_THAT(
        [&] {
            show({draw::Art{"unicorn", {{}, {9, 9}}, 0, white}});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("unicorn.svg")));
}

}  // namespace
}  // namespace velarion
