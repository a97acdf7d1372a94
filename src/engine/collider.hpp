// Shapes that answer one question: what lies under this point? They follow their object's position,
// but not its rotation or scale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/roster.hpp"

namespace velarion {

/// One bit for each kind of thing; the game decides what the bits mean.
using ProbeMask = std::uint32_t;

class Collider : public Component {
public:
    explicit Collider(ProbeMask layer) : layer_(layer) {}

    ProbeMask layer() const { return layer_; }
    /// `local` is measured from the object's position.
    virtual bool covers(Vec2 local) const = 0;

private:
    void enlist(bool active) override;

    ProbeMask layer_;
};

class CircleCollider : public Collider {
public:
    CircleCollider(ProbeMask layer, float radius) : Collider(layer), radius_(radius) {}

    bool covers(Vec2 local) const override { return glm::length(local) <= radius_; }

private:
    float radius_;
};

/// A chain of segments, thickened by a radius.
class EdgeCollider : public Collider {
public:
    using Collider::Collider;

    bool covers(Vec2 local) const override;

    std::vector<Vec2> points;
    float edgeRadius = 0;
};

/// Closed rings; a ring inside another is a hole.
class PolygonCollider : public Collider {
public:
    using Rings = std::vector<std::vector<Vec2>>;

    PolygonCollider(ProbeMask layer, Rings rings) : Collider(layer), rings_(std::move(rings)) {}

    bool covers(Vec2 local) const override;

private:
    Rings rings_;
};

/// The active colliders of a scene.
class Probes {
public:
    /// The object under `point`, or null. Each mask is tried in turn; within one, the oldest collider wins.
    Object* at(Vec2 point, std::initializer_list<ProbeMask> masks) const;

private:
    friend class Collider;

    Roster<Collider> colliders_;
};

}  // namespace velarion
