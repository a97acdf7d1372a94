/*
 * Improves a plan by trying small changes to its routes and keeping those that lower an estimated
 * cost. For each route it works out how often a plane comes round and which shapes it reaches,
 * directly or with one change. From that follows how long goods wait at each airport, and the cost
 * adds up the squared numbers of waiting goods. The search is greedy, so it ends at a plan that no
 * single change clearly betters, which need not be the best one.
 */
#include "bot/planner.hpp"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace velarion {
namespace {

using Shapes = std::bitset<allShapes.size() + 1>;

/// Redrawing costs goods and time, so a change must be worth it.
constexpr float clearlyBetter = 0.96f;
// Seconds charged for a shape that no route reaches. As a base frequency of 1 / 600 it also keeps
// the division in `meanWait` away from zero.
constexpr float waitWithoutService = 600;

struct Service {
    /// Round trips a second.
    float frequency = 0;
    // The shapes of the airports on the route itself.
    Shapes direct;
    // Includes the direct shapes, because a route shares its stops with itself.
    Shapes withOneChange;
};

bool serves(const Route& route, std::size_t airport) {
    return std::ranges::count(route, airport) > 0;
}

/// An octilinear track is longer than the straight line.
float trackLength(Vec2 a, Vec2 b) {
    // From (0, 0) to (6, 4) this gives 6 + 0.414 * 4, about 7.66, for four units of diagonal and
    // two straight.
    const auto [shorter, longer] = std::minmax({std::abs(a.x - b.x), std::abs(a.y - b.y)});
    return longer + 0.414f * shorter;
}

std::vector<Service> servicesOf(const Plan& plan, const Network& network) {
    std::vector<Service> services(plan.size());
    for (std::size_t r = 0; r < plan.size(); ++r) {
        // A route with fewer than two stops keeps frequency 0 and no direct shapes, so it helps
        // nobody.
        if (plan[r].size() < 2) continue;
        float seconds = 0;
        for (std::size_t i = 1; i < plan[r].size(); ++i) {
            const float length =
                trackLength(network.airports[plan[r][i - 1]].at, network.airports[plan[r][i]].at);
            // Twice, for the way there and back. Airports 8 apart at speed 2 with stops of 2
            // seconds take 2 * (4 + 2) = 12 seconds.
            seconds += 2 * (length / network.planeSpeed + network.stopSeconds);
        }
        services[r].frequency = 1 / seconds;
        for (const std::size_t stop : plan[r])
            services[r].direct.set(static_cast<std::size_t>(network.airports[stop].shape));
    }
    // Needs a second pass, since the direct shapes of all routes must be known before they can be
    // joined.
    for (std::size_t r = 0; r < plan.size(); ++r) {
        for (std::size_t other = 0; other < plan.size(); ++other) {
            const auto shared = [&](std::size_t stop) { return serves(plan[other], stop); };
            if (std::ranges::any_of(plan[r], shared)) services[r].withOneChange |= services[other].direct;
        }
    }
    return services;
}

/// The mean seconds that the goods of one airport wait.
float meanWait(std::size_t airport, const Plan& plan, const std::vector<Service>& services, Shapes wanted) {
    float total = 0;
    for (std::size_t shape = 1; shape < wanted.size(); ++shape) {
        if (!wanted[shape]) continue;
        float frequency = 1 / waitWithoutService;
        for (std::size_t r = 0; r < plan.size(); ++r) {
            if (!serves(plan[r], airport) || !services[r].withOneChange[shape]) continue;
            // A route with a round trip of 60 seconds brings the wait from 600 down to about 55
            // seconds if it is direct, and to 120 with a change.
            frequency += services[r].frequency * (services[r].direct[shape] ? 1 : 0.4f);
        }
        total += 1 / frequency;
    }
    return total / static_cast<float>(std::max<std::size_t>(wanted.count(), 1));
}

float cost(const Plan& plan, const Network& network) {
    const std::vector<Service> services = servicesOf(plan, network);
    Shapes onMap;
    for (const auto& airport : network.airports) onMap.set(static_cast<std::size_t>(airport.shape));

    float total = 0;
    for (std::size_t i = 0; i < network.airports.size(); ++i) {
        const Network::Airport& airport = network.airports[i];
        // Goods of the airport's own shape are not expected there.
        const Shapes wanted = Shapes(onMap).reset(static_cast<std::size_t>(airport.shape));
        const float waiting = airport.goodsPerSecond * meanWait(i, plan, services, wanted);
        // Squaring makes one crowded airport worse than several calm ones: 4 goods waiting in one
        // place cost 16, but 2 in each of two places only 8.
        total += waiting * waiting;
    }
    return total;
}

/// Every route that is one change away.
std::vector<Route> variations(const Route& route, std::size_t airportCount) {
    std::vector<Route> found;
    for (std::size_t airport = 0; airport < airportCount; ++airport) {
        Route without = route;
        // A drop counts only if two stops remain, so a route of two can change its stops but not
        // shrink.
        if (std::erase(without, airport) > 0 && without.size() >= 2) found.push_back(without);
        // Putting the airport back at every place covers both adding a new stop and moving an old
        // one. For the route {0, 1}, airport 2 gives {2, 0, 1}, {0, 2, 1} and {0, 1, 2}.
        for (std::ptrdiff_t place = 0; place <= std::ssize(without) && !without.empty(); ++place) {
            Route& with = found.emplace_back(without);
            with.insert(with.begin() + place, airport);
        }
        // A route with fewer than two stops may also start afresh with any pair.
        for (std::size_t other = 0; route.size() < 2 && other < airport; ++other)
            found.push_back({airport, other});
    }
    return found;
}

}  // namespace

Plan improve(Plan plan, const Network& network) {
    for (float current = cost(plan, network);;) {
        Plan best = plan;
        float lowest = current;
        for (std::size_t r = 0; r < plan.size(); ++r) {
            // Copied from the plan for each route, so that a trial differs from it in one route
            // only.
            Plan trial = plan;
            for (Route& route : variations(plan[r], network.airports.size())) {
                trial[r] = std::move(route);
                if (const float trialCost = cost(trial, network); trialCost < lowest) {
                    lowest = trialCost;
                    best = trial;
                }
            }
        }
        // From a cost of 100 a change has to get below 96 to be taken. As the cost shrinks by at
        // least that share each round, the loop comes to an end.
        if (lowest >= current * clearlyBetter) return plan;
        plan = std::move(best);
        current = lowest;
    }
}

}  // namespace velarion
