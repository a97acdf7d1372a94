// Vectors, rotations about the z axis, and the few movements the game is made of.
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace velarion {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float degreesPerRadian = 57.29578f;
inline constexpr float radiansPerDegree = 0.017453292f;

/// An upright rectangle; its edges belong to it.
struct Bounds {
    Vec2 min{};
    Vec2 max{};

    static Bounds around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 centre() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

inline float squaredDistance(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// Lands exactly on the target once it is within `step`, so arrival can be tested with `==`.
Vec2 moveTowards(Vec2 from, Vec2 target, float step);

/// Rises from 0 to `length` and falls back again, for ever.
float pingPong(float time, float length);

/// The unsigned angle between the x axis and `direction`, 0 to 180; 0 for a null vector.
float degreesFromXAxis(Vec2 direction);

/// The direction from one point to another, counter-clockwise from the x axis.
float bearingDegrees(Vec2 from, Vec2 to);

Quat rotationZ(float degrees);

/// Normalised linear blend along the shorter arc; `fraction` is clamped to 0..1.
Quat blend(Quat from, Quat to, float fraction);

}  // namespace velarion
