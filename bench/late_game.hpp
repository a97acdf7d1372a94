// The situations that the benchmarks measure, and the figures they report.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bot/sandbox.hpp"

namespace velarion {

/// A crowded map: five routes through all its airports, ten goods waiting at each, planes that hold 13.
class LateGame {
public:
    explicit LateGame(std::size_t airportCount);

    Engine& game() { return sandbox_.game(); }

    /// Replaces the goods that have been flown away.
    void restock();
    /// How many planes are in the air; a rise means that one has departed.
    int planesFlying();

private:
    void drawRoutes();

    Sandbox sandbox_{1, {}};
};

/// Times one thing over and over, to report more than the mean.
class Timings {
public:
    template <class Work>
    double time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return seconds_.emplace_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    /// Adds the median, the 99th percentile and the worst, in seconds.
    void report(benchmark::State& state);

private:
    std::vector<double> seconds_;
};

}  // namespace velarion
