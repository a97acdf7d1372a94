#include "support/map_test.hpp"

namespace velarion {
namespace {

/// Six airports of six shapes round a ring, so that a shape names an airport.
class Boarding : public MapTest {
protected:
    enum : std::size_t { A, B, C, D, E, F };

    void SetUp() override {
        stage({{kruh, {-12, 0}},
               {stvorec, {-7, 5}},
               {trojuholnik, {0, 4}},
               {sestuholnik, {8, 1}},
               {kosostvorec, {2, -5}},
               {stvrtkruh, {-6, -4}}});
    }

    Departure leaving(RouteColour colour, std::size_t from, std::size_t to) {
        for (Track* track : airport(from).zisti2trateLetiska(colour)) {
            if (track->first() == airport(to).xy() || track->last() == airport(to).xy()) {
                return {colour, airport(from), *track, airport(to).xy()};
            }
        }
        throw std::logic_error("no such track");
    }

    void expectTransfer(Departure departure, std::size_t target, bool boards, std::optional<std::size_t> at) {
        const auto transfer = departure.transferFor(goodsAt(target).shape);
        EXPECT_EQ(transfer.boards, boards);
        EXPECT_EQ(transfer.airport, at ? &airport(*at) : nullptr);
    }
};

TEST_F(Boarding, GoodsBoardForWhatLiesAheadAndNotBehind) {
    drawRoute(zlta, {A, B});
    drawRoute(zlta, {D, C, B});
    Departure departure = leaving(zlta, B, C);
    EXPECT_TRUE(departure.reaches(trojuholnik) && departure.reaches(sestuholnik));
    EXPECT_FALSE(departure.reaches(kruh) || departure.reaches(kosostvorec));

    drawRoute(zlta, {D, A});
    Departure onLoop = leaving(zlta, B, C);
    EXPECT_TRUE(onLoop.reaches(kruh));
    EXPECT_FALSE(onLoop.reaches(kosostvorec));
}

TEST_F(Boarding, GoodsChangeWhereTheRouteMeetsAPathToTheirShape) {
    drawRoute(cervena, {A, B, C});
    drawRoute(zlta, {B, F});
    expectTransfer(leaving(cervena, A, B), F, true, B);
    expectTransfer(leaving(cervena, B, C), F, false, std::nullopt);
    expectTransfer(leaving(cervena, A, B), E, false, std::nullopt);
}

TEST_F(Boarding, RedSetsDownWhereItFirstLeavesThePathAndOthersWhereTheyLastTouchIt) {
    // The search leaves B by its own purple track, so its path is A, B, D, E, without C.
    for (const auto& [colour, changeAt] : {std::pair(cervena, B), {zlta, D}}) {
        SetUp();
        drawRoute(colour, {A, B});
        drawRoute(colour, {C, B});
        drawRoute(colour, {C, D});
        drawRoute(fialova, {B, D, E});
        expectTransfer(leaving(colour, A, B), E, true, changeAt);
    }
}

TEST_F(Boarding, OnALoopGoodsStayYetTheirOwnAirportIsWrittenDown) {
    drawRoute(zelena, {A, B, C, A});
    drawRoute(zlta, {B, D});
    expectTransfer(leaving(zelena, A, B), D, false, A);
}

TEST_F(Boarding, TheSecondSearchWalksOnAndKeepsAShorterPath) {
    // The first finds A, B, C, D. The second goes on from D to B, backs out of B and so is at D again
    // by a path without it; red then finds its next airport off the path.
    stage({{kruh, {-12, 0}}, {stvorec, {-7, 5}}, {trojuholnik, {0, 4}}, {sestuholnik, {8, 1}}});
    drawRoute(cervena, {A, B, C, D});
    expectTransfer(leaving(cervena, A, B), D, true, D);
    drawRoute(zlta, {D, B});
    expectTransfer(leaving(cervena, A, B), D, false, std::nullopt);
}

TEST_F(Boarding, OrangeIsSearchedOnlyFromItsEndAndBlueOnlyAsASecondTrack) {
    drawRoute(cervena, {A, B});
    drawRoute(orandzova, {B, C});
    drawRoute(modra, {B, E});
    expectTransfer(leaving(cervena, A, B), C, false, std::nullopt);
    expectTransfer(leaving(cervena, A, B), E, false, std::nullopt);

    drawRoute(modra, {B, F});
    expectTransfer(leaving(cervena, A, B), F, true, B);
    EXPECT_THAT(airport(C).zistiVsetkyTrateLetiska(), testing::SizeIs(1));
}

TEST_F(Boarding, ATrackInHandLeadsNowhere) {
    drawRoute(cervena, {A, B});
    pointer(PointerEvent::Kind::down, pixel(airport(B).xy()));
    pointer(PointerEvent::Kind::move, pixel(airport(C).xy()));
    EXPECT_FALSE(leaving(cervena, A, B).reaches(trojuholnik));
    expectTransfer(leaving(cervena, A, B), C, false, std::nullopt);

    for (int frame = 0; frame < 1500; ++frame, step())
        ASSERT_LE(plane(cervena)->object().xy().x, airport(B).xy().x);
}

}  // namespace
}  // namespace velarion
