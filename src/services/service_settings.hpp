#pragma once

#include <array>
#include <string>

#include "save/maps.hpp"

namespace velarion {

/// What the platform services take from the settings file.
struct ServiceSettings {
    std::string privacyHost;
    std::string leaderboardID;
    /// In the order of `allMaps`.
    std::array<std::string, allMaps.size()> achievementIDs;

    const std::string& achievementID(Map map) const { return achievementIDs[static_cast<std::size_t>(map)]; }
};

}  // namespace velarion
