/*
 * Adds to saved numbers and clamps the sum to what the type can hold.
 */
#include "save/data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velarion {

std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The sum is formed in 64 bits: 2147483647 + 1 gives 2147483648, which is clamped back to
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}

float saturatingAdd(float value, float amount) {
    using Limits = std::numeric_limits<float>;
    // An infinite sum becomes the largest finite float.
    return std::isnan(value) ? amount : std::clamp(value + amount, Limits::lowest(), Limits::max());
}

}  // namespace velarion
