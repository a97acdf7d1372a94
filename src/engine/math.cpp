/*
 * Stateless geometry on floats. Where a function divides by a distance, it deals with coinciding
 * points or a null vector first, and values that rounding could push out of range are clamped
 * before use.
 */
#include "engine/math.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_geometric.hpp>

namespace velarion {

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const float squaredLength = squaredDistance(from, to);
    if (squaredLength == 0) return glm::distance(point, from);
    // Clamping keeps the nearest point on the segment: from (0, 0) to (4, 0), the point (5, 3)
    // gives 20 / 16 = 1.25, which becomes 1, the far end.
    const float along = std::clamp(glm::dot(point - from, to - from) / squaredLength, 0.0f, 1.0f);
    return glm::distance(point, from + (to - from) * along);
}

Vec2 moveTowards(Vec2 from, Vec2 target, float step) {
    const float squared = squaredDistance(from, target);
    // A negative step moves away from the target; squaring it would hide the sign, hence the
    // separate test.
    if (squared == 0 || (step >= 0 && squared <= step * step)) return target;
    return from + (target - from) / std::sqrt(squared) * step;
}

float pingPong(float time, float length) {
    const float period = 2 * length;
    const float phase = std::clamp(time - std::floor(time / period) * period, 0.0f, period);
    // With length 2 and time 5 the period is 4 and the phase 1, giving 2 - |1 - 2| = 1.
    return length - std::abs(phase - length);
}

float degreesFromXAxis(Vec2 direction) {
    const float length = glm::length(direction);
    if (length < 1e-15f) return 0;
    return std::acos(std::clamp(direction.x / length, -1.0f, 1.0f)) * degreesPerRadian;
}

float bearingDegrees(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * degreesPerRadian;
}

Quat rotationZ(float degrees) {
    const float half = degrees * radiansPerDegree / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

Quat blend(Quat from, Quat to, float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter way
    // round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - fraction) + to * fraction);
}

}  // namespace velarion
