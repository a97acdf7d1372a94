/*
 * Tests whether a point lies on a chain or in a polygon, and finds the first object hit. Colliders
 * enter and leave the scene's roster with their object's active state, so a probe meets only
 * active ones.
 */
#include "engine/collider.hpp"

#include "engine/scene.hpp"

namespace velarion {

void Collider::enlist(bool active) {
    scene().probes.colliders_.setMember(*this, active);
}

bool EdgeCollider::covers(Vec2 local) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (distanceToSegment(local, points[i - 1], points[i]) <= edgeRadius) return true;
    }
    return false;
}

bool PolygonCollider::covers(Vec2 local) const {
    bool inside = false;
    for (const auto& ring : rings_) {
        if (ring.empty()) continue;
        Vec2 previous = ring.back();
        for (const Vec2 corner : ring) {
            if ((previous.y > local.y) != (corner.y > local.y)) {
                // The two ends lie on different sides of local.y, so the divisor is never zero.
                // For an edge from (0,0) to (4,4) and the point (1,2), along is 0.5 and the
                // crossing is at x = 2, right of the point, so inside flips.
                const float along = (local.y - previous.y) / (corner.y - previous.y);
                if (local.x < previous.x + along * (corner.x - previous.x)) inside = !inside;
            }
            previous = corner;
        }
    }
    return inside;
}

Object* Probes::at(Vec2 point, std::initializer_list<ProbeMask> masks) const {
    for (const ProbeMask mask : masks) {
        for (const Collider* collider : colliders_.items()) {
            if ((collider->layer() & mask) && collider->covers(point - collider->object().xy())) {
                return &collider->object();
            }
        }
    }
    return nullptr;
}

}  // namespace velarion
