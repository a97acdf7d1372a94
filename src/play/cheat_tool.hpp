#pragma once

#include "engine/component.hpp"

namespace velarion {

/// What the cheat tool does to a map.
struct Cheat {
    /// Attempts at placing an airport.
    int pocetLetisknaSpawnutie = 0;
    /// The capacity of airports, and of planes.
    int kapacitaLetiska = 0;
    int kapacitaLietadla = 0;
    /// Unlock every colour.
    bool otvoritVsetkyTrate = false;
};

/// "Test: open everything". Takes a map to a late game at once, for developers.
class testVsetkoOtvor : public Component {
public:
    Cheat cheat;
    /// Set to apply the cheat in the next frame; clears itself.
    bool Aplikovat = false;
    bool listensToF9 = false;

private:
    void update() override;
    void nastavit();
};

}  // namespace velarion
