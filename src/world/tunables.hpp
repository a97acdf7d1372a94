#pragma once

#include <algorithm>
#include <array>

#include "engine/component.hpp"

namespace velarion {

/// The numbers of one run, which upgrades and pilots improve.
class statsHolder : public Component {
public:
    /// A plane's stop, in frames.
    float departureTime = 160;
    /// World units a second.
    float speed = 2;
    int capacityLietadlo = 4;
    int capacityLetisko = 5;
    /// The cargo display is unlocked.
    bool ukazPrevazanych = false;
    /// Time control is unlocked.
    bool speedHry = false;
    /// Which route colours are unlocked, by `RouteInfo::unlockSlot`.
    std::array<bool, 5> aktivovanaTrat{};

    bool hasLockedColour() const { return std::ranges::count(aktivovanaTrat, false) > 0; }
    void unlockNextColour() {
        if (hasLockedColour()) *std::ranges::find(aktivovanaTrat, false) = true;
    }

private:
    void start() override { aktivovanaTrat = {true, true, false, false, false}; }
};

/// "Difficulty". Like `best_score`, a marker with no behaviour.
class obtiaznost : public Component {};
class best_score : public Component {};

}  // namespace velarion
