#pragma once

#include <optional>
#include <vector>

#include "world/airport.hpp"
#include "world/shape.hpp"

namespace velarion {

/// A plane about to leave, as the waiting goods see it. What they decide depends on their shape alone,
/// so each search runs at most once per shape. Good only for the frame in which it is made.
class Departure {
public:
    struct Transfer {
        bool boards = false;
        /// Where to change. It may be set although the good stays behind.
        Letisko* airport = nullptr;
    };

    /// `destination` is the far end of `track`, which the plane of `colour` takes from `from`.
    Departure(RouteColour colour, Letisko& from, Track& track, Vec2 destination);

    /// Whether an airport of the shape lies ahead on the route.
    bool reaches(Shape shape);
    const Transfer& transferFor(Shape shape);

private:
    using Airports = std::vector<Letisko*>;

    bool walkRouteTo(Shape shape) const;
    Airports airportsAhead() const;
    Transfer chooseTransfer(Shape shape) const;

    RouteColour colour_;
    Letisko& from_;
    Track& track_;
    Letisko& next_;
    PerShape<std::optional<bool>> reaches_;
    PerShape<std::optional<Transfer>> transfers_;
};

}  // namespace velarion
