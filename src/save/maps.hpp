// The nine maps, and where the save record keeps each one's results.
#pragma once

#include <array>
#include <string_view>

#include "save/data.hpp"

namespace velarion {

enum class Map { tutorial, europa, middleEarth, USA, russia, africa, mexico, asia, australia };

struct MapInfo {
    Map id;
    std::string_view sceneName;
    std::string_view shownName;
    /// Names both `maps/NAME.json` and `art/maps/NAME.svg`.
    std::string_view asset;
    /// Null for the tutorial, which keeps no result.
    std::int32_t Data::*best = nullptr;
    std::int32_t Data::*bestDay = nullptr;
    /// Null for the maps that are always open.
    bool Data::*bought = nullptr;
};

inline constexpr std::array<MapInfo, 9> allMaps{{
    {Map::tutorial, "Tutorial", "Tutorial", "tutorial"},
    {Map::europa, "Europe", "Europe", "europe", &Data::BSeurope, &Data::BSeuropeDays},
    {Map::middleEarth, "middle earth", "Rome", "rome", &Data::BSmiddleEarth, &Data::BSmiddleEarthDays,
     &Data::middleEarthLock},
    {Map::USA, "USA", "USA", "usa", &Data::BSUSA, &Data::BSUSADays, &Data::USALock},
    {Map::russia, "Russia", "Russia", "russia", &Data::BSRU, &Data::BSRUDays, &Data::RussiaLock},
    {Map::africa, "Africa", "Africa", "africa", &Data::BSafrica, &Data::BSafricaDays, &Data::AfricaLock},
    {Map::mexico, "Mexico", "Mexico", "mexico", &Data::BSmexico, &Data::BSmexicoDays, &Data::MexicoLock},
    {Map::asia, "Asia", "Asia", "asia", &Data::BSasia, &Data::BSasiaDays, &Data::AsiaLock},
    {Map::australia, "Australia", "Australia", "australia", &Data::BSaustralia, &Data::BSaustraliaDays,
     &Data::AustraliaLock},
}};

constexpr const MapInfo& mapInfo(Map map) {
    return allMaps[static_cast<std::size_t>(map)];
}

inline constexpr const char* menuSceneName = "menu";

}  // namespace velarion
