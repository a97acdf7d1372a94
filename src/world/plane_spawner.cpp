#include "world/plane_spawner.hpp"

#include "world/airport.hpp"
#include "world/tags.hpp"

namespace velarion {

void PlaneSpawner::update() {
    const int ends = countEnds();
    Object* plane = scene().findTagged(routeInfo[colour].planeTag);
    if (ends == 2 && !plane) spawnPlane();
    if (ends <= 1 && plane) plane->destroy();
}

int PlaneSpawner::countEnds() const {
    int ends = 0;
    for (const Object* airport : scene().allTagged(tag::airport))
        ends += airport->get<Letisko>().ends(colour);
    return ends;
}

void PlaneSpawner::spawnPlane() const {
    for (const Object* airport : scene().allTagged(tag::airport)) {
        if (!airport->child(oddChild(colour)).activeSelf()) continue;
        scene().instantiate(planeTemplate, airport->position());
        return;
    }
}

}  // namespace velarion
