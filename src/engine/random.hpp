#pragma once

#include <cstdint>

namespace velarion {

/// A seeded source (SplitMix64) that gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to but excluding `high`; `low` when the range is empty.
    int integer(int low, int high) {
        if (high <= low) return low;
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low));
    }

    /// Both bounds included.
    float real(float low, float high) {
        constexpr float largest = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(next() >> 40) / largest);
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    std::uint64_t state_;
};

}  // namespace velarion
