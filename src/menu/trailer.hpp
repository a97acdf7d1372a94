// The tool that the game's trailer is filmed with.
#pragma once

#include <array>
#include <vector>

#include "engine/object.hpp"

namespace velarion {

/// Directs the staged map from the keyboard: Q, W, E and R each bring on a plane and cut to the next
/// shot, T clears the map, and Z fades in the titles of the `fade` on its object.
class trailer_manager : public Component {
public:
    /// The blue, yellow, red and green plane.
    Ref<Object> Modre_lietadlo, Zlte_lietadlo, Cervene_lietadlo, Zelene_lietadlo;
    /// The airports and the track lines.
    std::array<Ref<Object>, 8> letisko;
    std::array<Ref<Object>, 4> trat;

private:
    void update() override;

    void clearMap();
};

/// Flies its object back and forth along a line.
class trailer_fly : public Component {
public:
    Ref<Object> lr1;
    float speed = 0;

private:
    void start() override;
    void update() override;

    std::vector<Vec2> trat;
    std::size_t pointcounter = 1;
};

}  // namespace velarion
