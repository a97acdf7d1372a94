#pragma once

#include <array>
#include <string>

namespace velarion {

/// What the menu takes from the settings file. Addresses may be empty.
struct MenuSettings {
    std::array<std::string, 10> promoCodes;
    std::string webClock;
    std::string storePage;
    std::string socialPage;
};

}  // namespace velarion
