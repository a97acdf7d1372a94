// The menu's ten screens. All stand in the scene at once, each framed by a camera shot of its own.
#pragma once

#include <array>
#include <string>

#include "save/maps.hpp"

namespace velarion {

/// Each has the number of its shot.
enum class Screen {
    credits = 1,
    home,
    maps1,
    maps2,
    loading1,
    loading2,
    pilots1,
    pilots2,
    market,
    settings,
};
inline constexpr int screenCount = 10;

inline constexpr int shownPriority = 30;
inline constexpr int leftPriority = 20;

inline std::string shotTag(int number) {
    return "CM" + std::to_string(number);
}

struct MapPage {
    Screen screen;
    Screen loading;
    /// The map it shows when the menu opens.
    Map opensOn;
};

inline constexpr std::array<MapPage, 2> mapPages{{
    {Screen::maps1, Screen::loading1, Map::europa},
    {Screen::maps2, Screen::loading2, Map::africa},
}};

constexpr const MapPage& pageOf(Map map) {
    return mapPages[map < Map::africa ? 0 : 1];
}

}  // namespace velarion
