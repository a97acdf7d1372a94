// The shape of a track: a diagonal from the start, a bend, and a straight run to the end, moved aside
// in steps of 0.4 where it would lie on another track.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/math.hpp"

namespace velarion {

/// What lies under a point.
enum class Hit { none, track, airport, other };

using LayoutProbe = std::function<Hit(Vec2)>;

/// Start, a point on the diagonal, the bend, a point on the run, end.
using TrackPoints = std::array<Vec2, 5>;

/// Which of the rules apply. The default is all that the red drawer uses.
struct LayoutVariant {
    /// Also move aside when the run passes over an airport.
    bool avoidsAirports = true;
    /// Probe the moved points, and move once more if they are taken too.
    bool secondLevel = true;
    /// The further shifts for tracks whose ends are nearly level, or nearly above one another.
    bool nearAxisStages = true;
    /// Purple and orange: going down to the right past an airport, move sideways rather than back.
    bool sidestepsDownRight = false;
    /// A horizontal run to the right counts as wholly covered only below 40 degrees.
    bool limitsAngle = false;
};

/// The quadrant of `end` seen from `start`, as "Q++", "Q+-", "Q--" or "Q-+". Level counts as plus.
std::string_view zisti_poziciu_mysky(Vec2 start, Vec2 end);

/// The shorter side of the rectangle between the two points.
float shortestDistance(Vec2 start, Vec2 end);

/// Where the diagonal meets the run when nothing is in the way.
Vec2 plainBend(Vec2 start, Vec2 end);

/// The angle of the line from `vec1` to `vec2` against the x axis, in degrees, negative going down.
float AngleBetweenVector2(Vec2 vec1, Vec2 vec2);

/// Makes at most 14 probes and allocates nothing.
TrackPoints layOutTrack(Vec2 start, Vec2 end, const LayoutProbe& probe, const LayoutVariant& variant = {});

}  // namespace velarion
