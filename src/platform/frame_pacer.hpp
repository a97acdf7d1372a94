#pragma once

#include <algorithm>
#include <chrono>

#include "engine/clock.hpp"

namespace velarion {

/// Deals out the game's fixed steps by the wall clock. A slow frame is made up for, but a long stall
/// is not: the game would run on unseen.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds stepLength{1'000'000'000 / Clock::stepsPerSecond};
    static constexpr int mostStepsAtOnce = 4;

    explicit FramePacer(Time start) : nextStep_(start) {}

    Time nextStep() const { return nextStep_; }

    int takeStepsDue(Time now) {
        if (now < nextStep_) return 0;
        const std::int64_t due = (now - nextStep_) / stepLength + 1;
        nextStep_ += due * stepLength;
        return static_cast<int>(std::min<std::int64_t>(due, mostStepsAtOnce));
    }

private:
    Time nextStep_;
};

}  // namespace velarion
