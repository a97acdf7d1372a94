// The numbers that make a map easy or hard. Check a change with the bot: build/bot --help.
#pragma once

#include <array>

#include "engine/math.hpp"
#include "world/shape.hpp"

namespace velarion::tuning {

inline constexpr float secondsPerDay = 9;

inline constexpr float airportRadius = 0.6f;
/// How many airports of each shape a map can ever hold.
inline constexpr PerShape<int> poolSizes{{12, 12, 12, 6, 6, 6, 6, 6}};
/// The least and the most seconds between goods until an airport's first day is over.
inline constexpr Vec2 firstGoodsInterval{8, 16};
inline constexpr float countdownSeconds = 60;

inline constexpr int daysBetweenOffers = 7;
inline constexpr float offerFadeRate = 5;

inline constexpr float stormRadius = 1.8f;

inline constexpr float carrierSpeed = 1.2f;
inline constexpr float carrierDaysAway = 14;
inline constexpr float carrierDaysAtAnchor = 20;
inline constexpr std::array carrierShapes{Shape::kruh, Shape::stvorec, Shape::trojuholnik, Shape::sestuholnik,
                                          Shape::kosostvorec};

}  // namespace velarion::tuning
