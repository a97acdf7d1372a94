// How the parts of a map scene find one another: tags, and what each kind of probe sees.
#pragma once

#include <string_view>

#include "engine/collider.hpp"
#include "world/route_colour.hpp"

namespace velarion {

namespace tag {

inline constexpr std::string_view airport = "letisko";
inline constexpr std::string_view track = "line";
inline constexpr std::string_view land = "map";
inline constexpr std::string_view storm = "pocasie";
inline constexpr std::string_view sun = "Slnko";
inline constexpr std::string_view spawningArea = "spawningArea";

/// Carries the run's tunables, counters and controls.
inline constexpr std::string_view buttonManager = "BtnManager";
/// Carries the calendar and all that it drives.
inline constexpr std::string_view realManager = "RealManager";

inline constexpr std::string_view closeUpShot = "CM2";
inline constexpr std::string_view openingShot = "CM3";

inline constexpr std::string_view cargoPanel = "pasOfplaneC";
inline constexpr std::string_view infoPanel = "infoCanvas";
inline constexpr std::string_view colourBar = "tracksHolder";
inline constexpr std::string_view timePanel = "timeControll";
inline constexpr std::string_view gameOverScreen = "GameOver";

}  // namespace tag

namespace probe {

inline constexpr ProbeMask airports = 1 << 0;
inline constexpr ProbeMask land = 1 << 1;
inline constexpr ProbeMask storms = 1 << 2;
/// One bit for each colour.
inline constexpr ProbeMask tracks = 0x7f << 3;

constexpr ProbeMask tracksOf(RouteColour colour) {
    return ProbeMask{1} << (3 + indexOf(colour));
}

}  // namespace probe

}  // namespace velarion
