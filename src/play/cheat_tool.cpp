/*
 * Applies the cheat's settings to the running map when the flag is set or F9 is pressed, if it
 * listens to that key.
 */
#include "play/cheat_tool.hpp"

#include "engine/engine.hpp"
#include "world/airport_placement.hpp"
#include "world/tags.hpp"
#include "world/tunables.hpp"

namespace velarion {

void testVsetkoOtvor::update() {
    if (Aplikovat || (listensToF9 && engine().input.keyPressed(Key::f9))) nastavit();
}

void testVsetkoOtvor::nastavit() {
    auto& placement = object().get<spawnLetisko>();
    for (int i = 0; i < cheat.pocetLetisknaSpawnutie; ++i) placement.spawnAirport();

    auto& stats = scene().tagged(tag::buttonManager).get<statsHolder>();
    // The capacities are replaced, not added to, so applying the cheat again leaves them the same.
    stats.capacityLietadlo = cheat.kapacitaLietadla;
    stats.capacityLetisko = cheat.kapacitaLetiska;
    if (cheat.otvoritVsetkyTrate) stats.aktivovanaTrat.fill(true);
    Aplikovat = false;
}

}  // namespace velarion
