/*
 * Runs a filmed scene by hand: keys raise planes and camera shots, and planes with a `trailer_fly`
 * shuttle along a line. Each cut gives one shot the higher priority and takes it from the shot
 * before.
 */
#include "menu/trailer.hpp"

#include <algorithm>

#include "engine/line.hpp"
#include "menu/fades.hpp"
#include "menu/screens.hpp"
#include "menu/show_flight.hpp"

namespace velarion {
namespace {

bool pressed(char letter) {
    return engine().input.keyPressed(Key{letter});
}

void cutTo(int shot) {
    setShotPriority(shotTag(shot), shownPriority);
    // Only the preceding shot is lowered, so the keys count on being pressed in order: cutTo(4)
    // lowers CM3 but not CM2.
    setShotPriority(shotTag(shot - 1), leftPriority);
}

void bringOn(Object& plane, int shot) {
    plane.setActive(true);
    cutTo(shot);
}

}  // namespace

void trailer_manager::update() {
    if (pressed('Q')) bringOn(*Modre_lietadlo, 2);
    if (pressed('W')) bringOn(*Zlte_lietadlo, 3);
    if (pressed('E')) bringOn(*Cervene_lietadlo, 4);
    if (pressed('R')) bringOn(*Zelene_lietadlo, 5);
    if (pressed('T')) clearMap();
    if (pressed('Z')) object().get<fade>().image_fade(false);
}

void trailer_manager::clearMap() {
    cutTo(6);
    for (const Ref<Object>& airport : letisko) airport->setActive(false);
    // The green plane is left out because its alpha changes together with the lines below.
    for (const Ref<Object>& plane : {Modre_lietadlo, Zlte_lietadlo, Cervene_lietadlo})
        plane->setActive(false);
    startRoutine(alphaRamp(true, [this](float alpha) {
        for (const Ref<Object>& line : trat) line->get<Line>().colour.a = alpha;
        Zelene_lietadlo->get<Image>().colour.a = alpha;
    }));
}

void trailer_fly::start() {
    // A copy, so reversing it leaves the drawn line as it is.
    trat = lr1->get<Line>().points;
}

void trailer_fly::update() {
    if (flyTowards(object(), trat.at(pointcounter), speed)) return;
    // With points A, B, C the counter reaches 3 at C and the list becomes C, B, A. Point 0 is then
    // where the plane stands, so the next frame moves on to B.
    if (++pointcounter == trat.size()) {
        std::ranges::reverse(trat);
        pointcounter = 0;
    }
}

}  // namespace velarion
