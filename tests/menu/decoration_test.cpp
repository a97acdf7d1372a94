/*
 * Checks two menu animations by stepping frames and measuring where the objects are: planes that
 * fly along drawn lines once their button is hovered, and an arrow that bobs up and down.
 */
#include "menu/decoration.hpp"

#include "engine/line.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using Decoration = MenuTest;

TEST_F(Decoration, APlaneSetsOffAtTheFirstHoverAndCirclesItsLine) {
    // A case names its line and plane by member pointer, so one loop can test all three. The last
    // field lists the indices of the line's points in the order the plane should reach them; the
    // third plane flies its line backwards.
    struct Case {
        std::string_view button;
        Ref<Object> onBtnhower::*line;
        Ref<Object> onBtnhower::*plane;
        std::vector<std::ptrdiff_t> pointsReached;
    };
    openMenu();
    const auto& flights = scene().tagged("CM2").get<onBtnhower>();
    for (const Case& c : std::vector<Case>{
             {"playBtn", &onBtnhower::lr1, &onBtnhower::plane1, {1, 2, 3, 4, 5, 0, 1, 2}},
             {"creditsBtn", &onBtnhower::lr2, &onBtnhower::plane2, {2, 3, 4, 0, 1, 2}},
             {"closeBtn", &onBtnhower::lr3, &onBtnhower::plane3, {1, 0, 4, 3, 2, 1}},
         }) {
        SCOPED_TRACE(c.button);
        const std::vector<Vec2>& points = (flights.*c.line)->get<Line>().points;
        const Object& plane = *(flights.*c.plane);
        const Vec2 parked = plane.xy();
        step(10);
        EXPECT_EQ(plane.xy(), parked);

        const Vec2 button = findButton(scene(), c.button).value();
        std::vector<std::ptrdiff_t> reached;
        for (int frame = 0; frame < 2000 && reached.size() < c.pointsReached.size(); ++frame) {
            const Vec2 before = plane.xy();
            // The pointer hops on and off the button in alternate frames, so repeated hovers must
            // not restart the flight.
            pointer(PointerEvent::Kind::move, frame % 2 == 0 ? button : Vec2());
            const auto point = std::ranges::find(points, plane.xy());
            // A point counts on arrival only; a plane resting there is not noted again.
            if (point != points.end() && plane.xy() != before) reached.push_back(point - points.begin());
            if (point != points.end()) continue;
            const auto toLine = [&](std::size_t i) {
                return distanceToSegment(plane.xy(), points[i - 1], points[i]);
            };
            // No segment joins the last point to the first, so a plane going from 5 to 0 may not
            // be seen between them away from the drawn line.
            float nearest = toLine(1);
            for (std::size_t i = 2; i < points.size(); ++i) nearest = std::min(nearest, toLine(i));
            ASSERT_LT(nearest, 0.01f) << "the plane has left its line";
        }
        EXPECT_EQ(reached, c.pointsReached);
    }
}

TEST_F(Decoration, TheTutorialArrowBobsHalfAUnitAboveItsPlace) {
    openMenu();
    const Object& arrow = scene().named("Arrow holder").child(0);
    const float start = arrow.xy().y;
    // The arrow is at the top after 47 frames and back at its start after 95.
    step(47);
    EXPECT_NEAR(arrow.xy().y - start, 0.5f, 0.02f);
    step(48);
    EXPECT_NEAR(arrow.xy().y - start, 0, 0.02f);
}

}  // namespace
}  // namespace velarion
