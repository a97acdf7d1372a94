// Chooses which airports each route should join, by a rough estimate of how long goods will wait.
#pragma once

#include <vector>

#include "engine/math.hpp"
#include "world/shape.hpp"

namespace velarion {

struct Network {
    struct Airport {
        Vec2 at;
        Shape shape;
        float goodsPerSecond;
    };

    std::vector<Airport> airports;
    float planeSpeed;
    float stopSeconds;
};

/// Indices into `Network::airports`, in flying order.
using Route = std::vector<std::size_t>;
using Plan = std::vector<Route>;

/// Adds, drops and reorders stops one at a time for as long as that clearly helps.
Plan improve(Plan plan, const Network& network);

}  // namespace velarion
