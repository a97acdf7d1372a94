#pragma once

#include <vector>

#include "world/departure.hpp"
#include "world/shape.hpp"

namespace velarion {

/// A good, bound for any airport of its shape.
class passengerScript : public Component {
public:
    explicit passengerScript(Shape destination) : shape(destination) {}

    const Shape shape;
    /// Where it gets off to change planes. Never cleared, and written even by some refusals.
    Ref<Letisko> f_prestupKdepotrebujesVystupit;

    /// "My shape", as a word.
    std::string_view mojtvar() const { return shapeWords[shape]; }

    /// "Do you want to board?": yes if the plane's route leads to its shape.
    bool chcesNastupit(Departure& departure) const { return departure.reaches(shape); }

    /// "Do you want to change planes?": yes if the route meets a path to its shape.
    bool chcesPREstupit(Departure& departure) {
        const Departure::Transfer& transfer = departure.transferFor(shape);
        if (transfer.airport) f_prestupKdepotrebujesVystupit = transfer.airport;
        return transfer.boards;
    }
};

using Goods = std::vector<Ref<passengerScript>>;

}  // namespace velarion
