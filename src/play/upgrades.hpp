// The seven kinds of upgrade, and how an offer is drawn from them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/random.hpp"
#include "world/tunables.hpp"

namespace velarion {

enum class Upgrade {
    capacityLietadlo,
    capacityLetisko,
    dajMinovuTrat,
    showPassengerInPlane,
    gameSpeed,
    speed,
    departureTime,
};

std::string_view describe(Upgrade upgrade);

/// The upgrades of one run: what has been taken, and what is left.
class Upgrades {
public:
    bool available(Upgrade upgrade, const statsHolder& stats) const;
    bool anyAvailable(const statsHolder& stats) const;

    /// `offer` is 0 or 1: the two have slightly different odds. Nothing when all are used up.
    std::optional<Upgrade> draw(std::size_t offer, const statsHolder& stats, Random& random) const;

    void take(Upgrade upgrade, statsHolder& stats);

private:
    std::array<int, 7> taken_{};
};

}  // namespace velarion
