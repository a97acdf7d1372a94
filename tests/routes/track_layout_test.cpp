/*
 * Runs layOutTrack without a map, answering its probes from a script and comparing the points it
 * returns. Each row of a table gives the end of a track that starts at the origin, the answers in
 * the order of the probes, and the three inner points expected. check() plays the rows one by one
 * and also requires that exactly as many probes are made as the script holds, so a rule that looks
 * once too often fails even if the points are right.
 */
#include "routes/track_layout.hpp"

#include <gmock/gmock.h>

namespace velarion {
namespace {

using Points = std::vector<Vec2>;

struct Case {
    const char* name;
    Vec2 end;
    /// What each probe finds, in order: Track, Airport, Other or '.'. Exactly these probes must be made.
    std::string_view hits;
    /// Points 1 to 3; the track starts at the origin.
    Points inner;
    LayoutVariant variant{};
    /// Where the probes are made, for the cases that check it.
    Points probed{};
};

void expectNear(const Points& actual, const Points& expected) {
    // On a mismatch this leaves the helper before the loop can index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_LT(glm::distance(actual[i], expected[i]), 1e-5f)
            << i << " is " << actual[i].x << ", " << actual[i].y;
    }
}

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points probed;
        const auto probe = [&](Vec2 point) {
            probed.push_back(point);
            // Probes beyond the script get '.', so a layout that asks too often still finishes and
            // then fails on the count.
            const char hit = probed.size() <= c.hits.size() ? c.hits[probed.size() - 1] : '.';
            // The position in the string becomes the Hit value, so '.', T, A and O give 0 to 3 and
            // must keep the order of the enumerators.
            return static_cast<Hit>(std::string_view(".TAO").find(hit));
        };
        const TrackPoints points = layOutTrack({}, c.end, probe, c.variant);
        EXPECT_EQ(probed.size(), c.hits.size());
        EXPECT_TRUE(points.front() == Vec2() && points.back() == c.end);
        expectNear({points.begin() + 1, points.end() - 1}, c.inner);
        if (!c.probed.empty()) expectNear(probed, c.probed);
    }
}

// Matters for tracks down to the right that meet an airport: towards (3, -7) with "TAT.." the bend
// goes sideways to (3.4, -3) instead of back to (3, -2.6).
constexpr LayoutVariant purple{.sidestepsDownRight = true};

// clang-format off
TEST(TrackLayout, MovesAsideFromWhatLiesBeneath) {
    // A track leaves on a diagonal as long as its shorter side, then runs straight: for (10, 3)
    // the bend is (3, 3) and the midpoints are (1.5, 1.5) and (6.5, 3), probed in the order bend,
    // run, diagonal. A move aside is 0.4 and a second one makes 0.8, so "TTT..." towards (7, 3)
    // lifts the bend to (3, 3.4). H rows are longer across, V rows longer upright, and the signs
    // are those of x and y. A shorter side below 1.5 brings more probes: 1.4 takes seven where 1.5
    // takes three.
    check({
        {"free", {10, 3}, "...", {{1.5, 1.5}, {3, 3}, {6.5, 3}}, {}, {{3, 3}, {6.5, 3}, {1.5, 1.5}}},
        {"pure diagonal", {3, 3}, "", {{1.5, 1.5}, {3, 3}, {3, 3}}},
        {"level", {5, 0}, "......", {{0, 0}, {0, 0}, {2.5, 0}}},
        {"other mix", {10, 3}, "TTA", {{1.5, 1.5}, {3, 3}, {6.5, 3}}},
        {"airport on the run hides the diagonal", {10, 3}, ".AT", {{1.5, 1.5}, {3, 3}, {6.5, 3}}},

        {"H covered", {7, 3}, "TTT...", {{0, .4}, {3, 3.4}, {6.6, 3.4}}, {},
         {{3, 3}, {5, 3}, {1.5, 1.5}, {3, 3.4}, {6.6, 3.4}, {0, .4}}},
        {"H covered twice", {10, 3}, "TTTTOA", {{0, .8}, {3, 3.8}, {9.2, 3.8}}},
        {"H covered twice, mirrored", {-10, -3}, "TTTTTT", {{0, -.8}, {-3, -3.8}, {-9.2, -3.8}}},
        {"H run", {10, 3}, "TT.TT", {{1.5, 1.5}, {3.4, 3.4}, {9.6, 3.4}}},
        {"H run twice", {10, 3}, "TT.TA", {{1.5, 1.5}, {3.8, 3.8}, {9.2, 3.8}}},
        {"H diagonal", {10, 3}, "..TTT", {{0, .4}, {2.6, 3}, {6.5, 3}}},
        {"H diagonal twice", {10, 3}, "T.TTA", {{0, .8}, {2.2, 3}, {6.5, 3}}, {},
         {{3, 3}, {6.5, 3}, {1.5, 1.5}, {2.6, 3}, {0, .4}}},
        {"H airport ++", {10, 3}, "TAOTT", {{0, .8}, {3, 3.8}, {9.6, 3.8}}},
        {"H airport +-", {10, -3}, "TAATT", {{0, -.8}, {2.6, -3.4}, {9.2, -3.8}}},
        {"H airport --", {-10, -3}, "TATTT", {{0, -.8}, {-3, -3.8}, {-9.2, -3.8}}},
        {"H airports ++", {10, 3}, "AATTT", {{0, .8}, {2.6, 3.4}, {9.6, 3.8}}},
        {"H airports +-", {10, -3}, "AAT", {{0, -.4}, {2.6, -3}, {10, -2.6}}},
        {"H airports --", {-10, -3}, "AAT", {{0, -.4}, {-2.6, -3}, {-9.6, -3.4}}},
        {"H airports -+", {-10, 3}, "AAT", {{0, .4}, {-3, 3.4}, {-9.6, 3.4}}},

        {"V covered twice", {3, 7}, "TTTTTT", {{.8, 0}, {3.8, 3}, {3.8, 6.2}}},
        {"V run ++", {3, 7}, ".T.TA", {{1.5, 1.5}, {3.8, 3.8}, {3.8, 6.2}}},
        {"V run -+", {-3, 7}, ".T.TA", {{-.8, .8}, {-3.8, 3.8}, {-3.8, 6.2}}},
        {"V diagonal twice", {3, 7}, "..TTA", {{.8, 0}, {3, 2.2}, {3, 5}}},
        {"V airport ++", {3, 7}, "TATTT", {{.8, 0}, {3.8, 3}, {3.8, 6.6}}},
        {"V airport +-", {3, -7}, "TAT..", {{.4, 0}, {3, -2.6}, {3, -6.6}}},
        {"V airport +- twice", {2, -5}, "TAOTA", {{.8, 0}, {2.4, -1.6}, {2.4, -4.2}}},
        {"V airport +- purple", {3, -7}, "TAT..", {{.4, 0}, {3.4, -3}, {3.4, -6.6}}, purple},
        {"V airport +- purple twice", {3, -7}, "TATTT", {{.8, 0}, {3.8, -3}, {3.8, -6.2}}, purple},
        {"V airport ++ purple", {3, 7}, "TATTT", {{.8, 0}, {3.8, 3}, {3.8, 6.6}}, purple},
        {"V airports ++", {3, 7}, "AAT", {{.4, 0}, {3.4, 3}, {3.4, 6.6}}},
        {"V airports +-", {3, -7}, "AAT", {{.4, 0}, {3, -2.6}, {3, -6.6}}},

        {"exactly 1.5 wide", {1.5, 6}, "...", {{.75, .75}, {1.5, 1.5}, {1.5, 3.75}}},
        {"nearly upright", {1.4, 6}, "...TTTT", {{.8, .8}, {2.2, 2.2}, {2.2, 5.2}}},
        {"nearly level", {6, 1}, "...ATA.", {{.4, .4}, {1.4, 1.4}, {5.6, 1.4}}},
        {"on the start airport", {0, 0}, "AAAAAA", {{0, 0}, {0, 0}, {0, 0}}},
        {"on the start, tracks everywhere", {0, 0}, "TTTTTTTT", {{.8, .8}, {1.6, 1.6}, {-.8, .8}}},
    });
}

TEST(TrackLayout, SimplerVariantsLeaveRulesOut) {
    // Airports are ignored, so "TAT" gives the points of a free track, but tracks are still
    // avoided twice, up to 0.8.
    constexpr LayoutVariant rec3{.avoidsAirports = false};
    // Looks once: "TTT" ends after three probes with a shift of 0.4, where rec3 makes six and
    // reaches 0.8.
    constexpr LayoutVariant rec4{.avoidsAirports = false, .secondLevel = false};
    // These flags are given by position, so they depend on the order of the members of
    // LayoutVariant.
    constexpr LayoutVariant prototype{false, false, false, false, true};
    // In the steep row to (10, 9.5) the run is just 0.5 long, so the shifted point 3 at 10 - 0.4 =
    // 9.6 falls behind the bend at 9.5 + 0.4 = 9.9.
    check({
        {"3 ignores airports", {10, 3}, "TAT", {{1.5, 1.5}, {3, 3}, {6.5, 3}}, rec3},
        {"3 looks twice", {10, 3}, "TTTTTT", {{0, .8}, {3, 3.8}, {9.2, 3.8}}, rec3},
        {"4 looks once", {10, 3}, "TTT", {{0, .4}, {3, 3.4}, {9.6, 3.4}}, rec4},
        {"4 keeps the near-axis stages", {1.4, 6}, "...TTTT", {{.8, .8}, {2.2, 2.2}, {2.2, 5.2}}, rec4},
        {"prototype has none", {1.4, 6}, "...", {{.7, .7}, {1.4, 1.4}, {1.4, 3.7}}, prototype},
        {"prototype, covered", {10, 3}, "TTT", {{0, .4}, {3, 3.4}, {9.6, 3.4}}, prototype},
        {"prototype, diagonal", {10, 3}, "..T", {{0, .4}, {2.6, 3}, {6.5, 3}}, prototype},
        {"prototype, steep", {10, 9.5}, "TTT", {{4.75, 4.75}, {9.9, 9.9}, {9.6, 9.9}}, prototype},
        {"prototype, steep down", {10, -9.5}, "TTT", {{0, -.4}, {9.5, -9.9}, {9.6, -9.9}}, prototype},
        {"prototype, steep left", {-10, 9.5}, "TTT", {{0, .4}, {-9.5, 9.9}, {-9.6, 9.9}}, prototype},
    });
}
// clang-format on

}  // namespace
}  // namespace velarion
