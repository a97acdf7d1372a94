/*
 * Works out the five points of a track: start, a point on the diagonal leg, the bend, a point on
 * the straight run, and end. The plain track is probed at its three inner points, and what they
 * hit selects a rule that moves them aside in steps of 0.4. A second move may follow if the moved
 * points are still blocked. Tracks close to an axis then go through a further stage, which works
 * on the points as the rules left them.
 */
#include "routes/track_layout.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velarion {
namespace {

constexpr float stepLength = 0.4f;
constexpr float nearAxis = 1.5f;

// The direction of the straight leg after the bend: horizontal for a track that is wider than it
// is high.
enum class Run { horizontal, vertical };

/// What the plain track would lie on.
enum class Obstacle {
    /// Tracks under the diagonal, the bend and the run.
    tracks,
    /// A track under the bend and an airport under the run.
    airportOnRun,
    /// Airports under the bend and the run, and a track under the diagonal.
    airportsOnBendAndRun,
    // Used when not all three points are hit, or when the angle limit applies; the bend does not
    // matter.
    trackOnRun,
    // Here the run must be free, so a track on the run comes first.
    trackOnDiagonal,
};

/// When a second move follows: the moved bend must lie on a track, and then this must hold.
enum class Again { never, bothStubsHit, endStubHits, endStubOnAirport, startStubOnAirport };

/// Counted in the direction in which the track travels along each axis.
struct Steps {
    int x = 0;
    int y = 0;

    Steps operator-(Steps other) const { return {x - other.x, y - other.y}; }
};

/// The bend from its plain place, point 1 from the start and point 3 from the end. A point without
/// steps stays in the middle of its leg.
struct Move {
    Steps bend;
    std::optional<Steps> p1;
    std::optional<Steps> p3;
};

struct Rule {
    /// Empty for every quadrant.
    std::string_view quadrant;
    Run run;
    Obstacle obstacle;
    Move first;
    Again again = Again::never;
    Move second{};
};

using enum Obstacle;
using enum Again;
using S = Steps;
constexpr Run H = Run::horizontal;
constexpr Run V = Run::vertical;
constexpr std::nullopt_t mid = std::nullopt;

// The first row that fits applies, so the exceptions stand before the rows for every quadrant.
// clang-format off
constexpr auto rules = std::to_array<Rule>({
    //                               bend     p1       p3                             bend     p1       p3
    {"Q+-", H, airportOnRun,         {{0, 1},  S{0, 1}, S{-1, 1}}, endStubHits,        {{-1, 1}, S{0, 2}, S{-2, 2}}},
    {"Q--", H, airportOnRun,         {{0, 1},  S{0, 1}, S{-1, 1}}, endStubHits,        {{0, 2},  S{0, 2}, S{-2, 2}}},
    {"Q+-", H, airportsOnBendAndRun, {{-1, 0}, S{0, 1}, S{0, -1}}},
    {"Q--", H, airportsOnBendAndRun, {{-1, 0}, S{0, 1}, S{-1, 1}}},
    {"Q-+", H, airportsOnBendAndRun, {{0, 1},  S{0, 1}, S{-1, 1}}},
    {"Q+-", V, airportOnRun,         {{0, -1}, S{1, 0}, S{0, -1}}, endStubHits,        {{1, -1}, S{2, 0}, S{1, -2}}},
    {"Q+-", V, airportsOnBendAndRun, {{0, -1}, S{1, 0}, S{0, -1}}},
    {"Q++", V, trackOnRun,           {{1, 1},  mid,     S{1, -1}}, endStubOnAirport,   {{2, 2},  mid,     S{2, -2}}},

    {"",    H, tracks,               {{0, 1},  S{0, 1}, S{-1, 1}}, bothStubsHit,       {{0, 2},  S{0, 2}, S{-2, 2}}},
    {"",    H, airportOnRun,         {{0, 1},  S{0, 1}, S{-1, 1}}, endStubHits,        {{0, 2},  S{0, 2}, S{-1, 2}}},
    {"",    H, airportsOnBendAndRun, {{-1, 0}, S{0, 1}, S{-1, 1}}, endStubHits,        {{-1, 1}, S{0, 2}, S{-1, 2}}},
    {"",    H, trackOnRun,           {{1, 1},  mid,     S{-1, 1}}, endStubOnAirport,   {{2, 2},  mid,     S{-2, 2}}},
    {"",    H, trackOnDiagonal,      {{-1, 0}, S{0, 1}, mid},      startStubOnAirport, {{-2, 0}, S{0, 2}, mid}},
    {"",    V, tracks,               {{1, 0},  S{1, 0}, S{1, -1}}, bothStubsHit,       {{2, 0},  S{2, 0}, S{2, -2}}},
    {"",    V, airportOnRun,         {{1, 0},  S{1, 0}, S{1, -1}}, endStubHits,        {{2, 0},  S{2, 0}, S{2, -1}}},
    {"",    V, airportsOnBendAndRun, {{1, 0},  S{1, 0}, S{1, -1}}},
    {"",    V, trackOnRun,           {{1, 1},  S{1, 1}, S{1, -1}}, endStubOnAirport,   {{2, 2},  S{2, 2}, S{2, -2}}},
    {"",    V, trackOnDiagonal,      {{0, -1}, S{1, 0}, mid},      startStubOnAirport, {{0, -2}, S{2, 0}, mid}},
});

constexpr Rule sidestepRule
    {"Q+-", V, airportOnRun,         {{1, 0},  S{1, 0}, S{1, -1}}, endStubHits,        {{2, 0},  S{2, 0}, S{2, -2}}};
// clang-format on

Vec2 directionSigns(Vec2 start, Vec2 end) {
    // A difference of 0 counts as positive, so a level or upright track still has a quadrant and a
    // side to move to.
    return {end.x >= start.x ? 1 : -1, end.y >= start.y ? 1 : -1};
}

Vec2 midpoint(Vec2 from, Vec2 to) {
    return from + (to - from) * 0.5f;
}

class Layout {
public:
    // The two leg points are computed from bend_, so bend_ must stay declared before them: members
    // are initialised in the order of declaration.
    Layout(Vec2 start, Vec2 end, const LayoutProbe& probe, const LayoutVariant& variant)
        : probe_(probe),
          variant_(variant),
          start_(start),
          end_(end),
          signs_(directionSigns(start, end)),
          bend_(plainBend(start, end)),
          p1_(midpoint(bend_, start)),
          p3_(midpoint(end, bend_)) {}

    TrackPoints run() {
        const float width = std::abs(end_.x - start_.x);
        const float height = std::abs(end_.y - start_.y);
        // With equal width and height the bend falls on the end and there is no run, so no rule
        // applies.
        if (width != height) avoidObstacle(width > height ? H : V);
        if (variant_.nearAxisStages && width < nearAxis) shiftNearAxis({1, -1});
        // Both stages run when width and height are each below 1.5, the second on the points that
        // the first has moved.
        if (variant_.nearAxisStages && height < nearAxis) shiftNearAxis({-1, 1});
        return {start_, p1_, bend_, p3_, end_};
    }

private:
    struct Hits {
        Hit bend, p3, p1;

        bool all() const { return bend != Hit::none && p3 != Hit::none && p1 != Hit::none; }
    };

    Hits probeAll() const { return {probe_(bend_), probe_(p3_), probe_(p1_)}; }

    Vec2 shifted(Vec2 point, Steps steps) const {
        // From (0, 0) to (5, -3) the signs are 1 and -1. The steps {-1, 1} then move the end by
        // -0.4 in both x and y, to (4.6, -3.4): back along the run and further down.
        return point + Vec2(steps.x, steps.y) * signs_ * stepLength;
    }

    void avoidObstacle(Run run) {
        const std::optional<Obstacle> obstacle = findObstacle(run);
        if (!obstacle) return;
        const Rule& rule = ruleFor(run, *obstacle);
        move(rule.first);
        if (variant_.secondLevel && stillBlocked(rule.again)) moveOn(rule.first, rule.second);
    }

    std::optional<Obstacle> findObstacle(Run run) const {
        const Hits hits = probeAll();
        // Sends a horizontal run to the right at 40 degrees or more down the branch for partly
        // blocked tracks, even if all three points are hit. A track under the run then gives
        // trackOnRun, not tracks.
        const bool tooSteep =
            variant_.limitsAngle && run == H && signs_.x > 0 && AngleBetweenVector2(start_, end_) >= 40;
        if (!hits.all() || tooSteep) {
            if (hits.p3 == Hit::track) return trackOnRun;
            if (hits.p3 == Hit::none && hits.p1 == Hit::track) return trackOnDiagonal;
            return std::nullopt;
        }
        if (hits.bend == Hit::track && hits.p3 == Hit::track && hits.p1 == Hit::track) return tracks;
        // From here on the run is known to lie on an airport, so the bend and the diagonal decide
        // between the two airport cases.
        if (!variant_.avoidsAirports || hits.p3 != Hit::airport) return std::nullopt;
        if (hits.bend == Hit::track) return airportOnRun;
        if (hits.bend == Hit::airport && hits.p1 == Hit::track) return airportsOnBendAndRun;
        return std::nullopt;
    }

    const Rule& ruleFor(Run run, Obstacle obstacle) const {
        const std::string_view quadrant = zisti_poziciu_mysky(start_, end_);
        const auto fits = [&](const Rule& rule) {
            return rule.run == run && rule.obstacle == obstacle &&
                   (rule.quadrant.empty() || rule.quadrant == quadrant);
        };
        if (variant_.sidestepsDownRight && fits(sidestepRule)) return sidestepRule;
        // The result is used without a check. That holds because the rows without a quadrant cover
        // both runs with all five obstacles; a new obstacle needs a row for each run.
        return *std::ranges::find_if(rules, fits);
    }

    bool stillBlocked(Again again) const {
        if (again == never) return false;
        if (again == bothStubsHit) {
            const Hits hits = probeAll();
            return hits.bend == Hit::track && hits.all();
        }
        // The points have been moved by now, so this probes the new place. Beyond the bend only
        // one stub counts: the one at the start for startStubOnAirport, the one at the end
        // otherwise.
        const Hit bend = probe_(bend_);
        const Hit stub = probe_(again == startStubOnAirport ? p1_ : p3_);
        return bend == Hit::track && (again == endStubHits ? stub != Hit::none : stub == Hit::airport);
    }

    void move(const Move& by) {
        // The bend moves on from where it is, while the other two leave the middle of their legs
        // and become stubs beside the start and the end. For (0, 0) to (5, -3) with tracks under
        // all three, the bend goes from (3, -3) to (3, -3.4) and point 1 from (1.5, -1.5) to (0,
        // -0.4).
        bend_ = shifted(bend_, by.bend);
        if (by.p1) p1_ = shifted(start_, *by.p1);
        if (by.p3) p3_ = shifted(end_, *by.p3);
    }

    void moveOn(const Move& from, const Move& to) {
        // Both moves are written from the plain place, so only their difference is added. After
        // {0, 1}, a second bend of {0, 2} adds one step, not two. A point that either move leaves
        // in the middle is not touched.
        bend_ = shifted(bend_, to.bend - from.bend);
        if (from.p1 && to.p1) p1_ = shifted(p1_, *to.p1 - *from.p1);
        if (from.p3 && to.p3) p3_ = shifted(p3_, *to.p3 - *from.p3);
    }

    void shiftNearAxis(Steps endStub) {
        const Hits hits = probeAll();
        if (!hits.all() || hits.p3 != Hit::track) return;
        const Move once{{1, 1}, S{1, 1}, endStub};
        move(once);
        // Tests the middle of the new leg between bend and end stub. If a track lies there too,
        // everything goes out to twice the distance.
        if (probe_(midpoint(p3_, bend_)) == Hit::track) {
            moveOn(once, {{2, 2}, S{2, 2}, S{2 * endStub.x, 2 * endStub.y}});
        }
    }

    const LayoutProbe& probe_;
    const LayoutVariant& variant_;
    Vec2 start_, end_, signs_;
    Vec2 bend_, p1_, p3_;
};

}  // namespace

std::string_view zisti_poziciu_mysky(Vec2 start, Vec2 end) {
    const Vec2 signs = directionSigns(start, end);
    // The rules compare these strings, x sign first and then y, so the spelling must match the
    // table.
    if (signs.x > 0) return signs.y > 0 ? "Q++" : "Q+-";
    return signs.y > 0 ? "Q-+" : "Q--";
}

float shortestDistance(Vec2 start, Vec2 end) {
    return std::min(std::abs(end.x - start.x), std::abs(end.y - start.y));
}

Vec2 plainBend(Vec2 start, Vec2 end) {
    // The diagonal uses up the shorter side and the run covers the rest. From (0, 0) to (5, -3)
    // the shorter side is 3, so the bend is at (3, -3) and a run of 2 remains.
    return start + directionSigns(start, end) * shortestDistance(start, end);
}

float AngleBetweenVector2(Vec2 vec1, Vec2 vec2) {
    const float degrees = degreesFromXAxis(vec2 - vec1);
    return vec2.y < vec1.y ? -degrees : degrees;
}

TrackPoints layOutTrack(Vec2 start, Vec2 end, const LayoutProbe& probe, const LayoutVariant& variant) {
    // Layout keeps references to the probe and the variant, which is sound because it lives only
    // within this call.
    return Layout(start, end, probe, variant).run();
}

}  // namespace velarion
