// The seven route colours and all that is fixed about each.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/colour.hpp"

namespace velarion {

/// Red, yellow, turquoise, green, purple, blue, orange.
enum class RouteColour { cervena, zlta, tyrkysova, zelena, fialova, modra, orandzova };

inline constexpr std::array allRouteColours{
    RouteColour::cervena, RouteColour::zlta,  RouteColour::tyrkysova, RouteColour::zelena,
    RouteColour::fialova, RouteColour::modra, RouteColour::orandzova};

constexpr std::size_t indexOf(RouteColour colour) {
    return static_cast<std::size_t>(colour);
}

template <class T>
struct PerColour {
    constexpr T& operator[](RouteColour colour) { return values[indexOf(colour)]; }
    constexpr const T& operator[](RouteColour colour) const { return values[indexOf(colour)]; }

    std::array<T, allRouteColours.size()> values{};
};

struct RouteInfo {
    std::string_view word;
    /// Empty for blue, which no plane serves. The turquoise plane is the one called blue ("M", modre).
    std::string_view planeTag;
    /// In `statsHolder::aktivovanaTrat`. Orange has none, so it can never be selected.
    std::optional<std::size_t> unlockSlot;
    Colour buttonTint;
    Colour markerColour;
};

inline constexpr PerColour<RouteInfo> routeInfo{{{
    {"cervena", "lietadloC", 0, Colour::bytes(255, 0, 0), {1, 0, 0}},
    {"zlta", "lietadloZ", 1, Colour::bytes(255, 225, 0), Colour::bytes(255, 235, 4)},
    {"tyrkysova", "lietadloM", 2, Colour::bytes(0, 65, 255), {0, 0.3f, 1}},
    {"zelena", "lietadloZelene", 3, Colour::bytes(28, 190, 39), {0.1f, 0.7f, 0}},
    {"fialova", "lietadloF", 4, Colour::bytes(154, 0, 255), {0.7f, 0, 1}},
    {"modra", "", 2, Colour::bytes(0, 65, 255), {0, 0.3f, 1}},
    {"orandzova", "lietadloO", std::nullopt, {}, {1, 0.5f, 0}},
}}};

/// Each colour owns two of an airport's children. The odd one is drawn first, and looked at first.
constexpr std::size_t evenChild(RouteColour colour) {
    return 2 * indexOf(colour);
}

constexpr std::size_t oddChild(RouteColour colour) {
    return evenChild(colour) + 1;
}

}  // namespace velarion
