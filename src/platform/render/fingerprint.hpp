/*
 * Folds values of several types into one 64-bit state. `add` picks the `absorb` overload for each
 * value, and compound values are broken down until plain 64-bit words are mixed in. Order matters,
 * so the same values in another order give another result.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/colour.hpp"
#include "engine/math.hpp"

namespace velarion {

/// A hash of a sequence of values, wide enough to stand in for comparing them.
class Fingerprint {
public:
    template <class... Values>
    Fingerprint& add(const Values&... values) {
        (absorb(values), ...);
        return *this;
    }

    auto operator<=>(const Fingerprint&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

private:
    void absorb(std::uint64_t bits) {
        state_ = (state_ ^ bits) * 0x9e3779b97f4a7c15;
        state_ ^= state_ >> 29;
    }
    void absorb(Fingerprint other) { absorb(other.state_); }
    // The standard fixes this hash only within one run, so fingerprints must not be stored for a
    // later one.
    void absorb(std::string_view text) { absorb(std::uint64_t{std::hash<std::string_view>()(text)}); }
    // Goes by bits, so 0 and -0 differ here although they compare equal.
    void absorb(float number) { absorb(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
    void absorb(Vec2 point) { add(point.x, point.y); }
    void absorb(const Bounds& area) { add(area.min, area.max); }
    void absorb(Colour colour) { add(colour.r, colour.g, colour.b, colour.a); }

    std::uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace velarion
