#include "world/plane_spawner.hpp"

#include "world/airport.hpp"
#include "world/tags.hpp"

namespace velarion {

void PlaneSpawner::update() {
    const int ends = countEnds();
    Object* plane = scene().findTagged(routeInfo[colour].planeTag);
    if (ends >= 2 && !plane) spawnPlane();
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
        const auto startsHere = [&](std::size_t child) {
            return airport->get<Letisko>().ownTrack(child).attached();
        };
        // The first track is the odd child, unless the carrier took that one while the even one was in hand.
        if (!startsHere(oddChild(colour)) && !startsHere(evenChild(colour))) continue;
        scene().instantiate(planeTemplate, airport->position());
        return;
    }
}

}  // namespace velarion
