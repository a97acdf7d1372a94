/*
 * Draws trial lines straight from the pointer. pomocny lays a single line again each frame while
 * the pointer is held. linedraw collects pairs of positions, start then end, and copies them all
 * to its line every frame, so a dropped pair vanishes at once.
 */
#include "routes/prototypes.hpp"

#include "engine/engine.hpp"
#include "routes/drawer.hpp"
#include "routes/map_probe.hpp"

namespace velarion {

void pomocny::update() {
    const Input& input = engine().input;
    if (input.pressed()) {
        kresli_obdlznik = true;
        _1roh = pointerInWorld();
    }
    // Drawn before the flag is cleared, so the line also follows the pointer in the frame of the
    // release.
    drawRec();
    if (input.released()) kresli_obdlznik = false;
}

void pomocny::drawRec() {
    if (!kresli_obdlznik) return;
    layLine(object().get<Line>(), _1roh, pointerInWorld(),
            {.avoidsAirports = false, .secondLevel = false, .nearAxisStages = false, .limitsAngle = true});
}

void linedraw::update() {
    if (Object* airport = pressedAirport(scene())) press(*airport);
    if (clickedObj) drag();
    if (engine().input.released()) release();
    object().get<Line>().points.assign(positions_.begin(), positions_.end());
}

void linedraw::press(Object& airport) {
    // Room for a new pair is made only when no drag is under way; otherwise the current pair is
    // used again.
    if (!clickedObj) positions_.resize(positions_.size() + 2);
    clickedObj = airport;
    positions_[positions_.size() - 2] = airport.position();
}

void linedraw::drag() {
    const Vec2 pointer = pointerInWorld();
    positions_.back() = Vec3(pointer, 0);
    for (Object* airport : scene().allTagged(tag::airport)) {
        if (clickedObj.is(*airport) || glm::distance(pointer, airport->xy()) >= snapRadius) continue;
        positions_.back() = airport->position();
        nearest_object = airport;
    }
}

void linedraw::release() {
    clickedObj = nullptr;
    if (!nearest_object || positions_.size() < 2) return;
    const Vec3 gap = positions_.back() - nearest_object->position();
    // An end that is not on the airport last snapped to drops its pair, both positions together,
    // so that the list stays even.
    if (glm::dot(gap, gap) >= samePlace) positions_.resize(positions_.size() - 2);
}

}  // namespace velarion
