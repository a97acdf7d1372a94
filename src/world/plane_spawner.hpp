#pragma once

#include "engine/scene.hpp"
#include "world/route_colour.hpp"

namespace velarion {

/// Gives a route its plane with its first track, and takes it away, cargo and all, with the last.
class PlaneSpawner : public Component {
public:
    explicit PlaneSpawner(RouteColour route) : colour(route) {}

    const RouteColour colour;
    Template planeTemplate;

private:
    void update() override;

    int countEnds() const;
    void spawnPlane() const;
};

template <RouteColour route>
struct PlaneSpawnerFor : PlaneSpawner {
    PlaneSpawnerFor() : PlaneSpawner(route) {}
};

using spawnLietadloCervena = PlaneSpawnerFor<RouteColour::cervena>;
using spaenLietadloZlta = PlaneSpawnerFor<RouteColour::zlta>;
using spawnLietadloModre = PlaneSpawnerFor<RouteColour::tyrkysova>;
using spawnLietadloZelena = PlaneSpawnerFor<RouteColour::zelena>;
using spawnLietadloFialova = PlaneSpawnerFor<RouteColour::fialova>;
using spawnLietadloOrandzove = PlaneSpawnerFor<RouteColour::orandzova>;

}  // namespace velarion
