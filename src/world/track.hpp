#pragma once

#include "engine/collider.hpp"
#include "engine/line.hpp"
#include "engine/object.hpp"

namespace velarion {

/// One leg of a route: a child of the airport where it starts. It is free while its object is
/// inactive, in hand while it is being dragged, and attached once its end airport lists it.
class Track : public Component {
public:
    static constexpr std::size_t pointCount = 5;

    Track(Line& drawn, EdgeCollider& edge) : line(drawn), collider_(edge) { line.points.resize(pointCount); }

    /// Five points, from the start airport to the end airport.
    Line& line;

    Vec2 first() const { return line.points.front(); }
    Vec2 last() const { return line.points.back(); }

    bool attached() const { return attached_; }

    /// Makes the track part of its route and lets probes find it.
    void addEdgeCollider() {
        collider_.edgeRadius = 0.25f;
        collider_.points = line.points;
        attached_ = true;
    }

    void takeOffMap() {
        if (attached_) collider_.points.assign(pointCount, Vec2());
        attached_ = false;
        object().setActive(false);
    }

private:
    EdgeCollider& collider_;
    bool attached_ = false;
};

/// Marks an airport's track objects; it has no behaviour.
class Child_of_airport : public Component {};

}  // namespace velarion
