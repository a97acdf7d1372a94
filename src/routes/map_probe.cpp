/*
 * Finds what lies under a point through the scene's probes, and hands that test to layOutTrack to
 * get the points of a line.
 */
#include "routes/map_probe.hpp"

#include "engine/engine.hpp"

namespace velarion {

Object* pressedAirport(const Scene& scene) {
    return engine().input.pressed() ? scene.probes.at(pointerInWorld(), {probe::airports}) : nullptr;
}

void layLine(Line& line, Vec2 start, Vec2 end, const LayoutVariant& variant) {
    const auto hitAt = [&scene = line.scene()](Vec2 point) {
        const Object* object = probeMap(scene, point);
        if (!object) return Hit::none;
        if (object->tag() == tag::track) return Hit::track;
        // Any other tag still counts as something in the way, unlike an empty place.
        return object->tag() == tag::airport ? Hit::airport : Hit::other;
    };
    const TrackPoints points = layOutTrack(start, end, hitAt, variant);
    line.points.assign(points.begin(), points.end());
}

}  // namespace velarion
