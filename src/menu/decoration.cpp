/*
 * Flies three planes along their lines, one step per frame, each from the first call of its
 * begin().
 */
#include "menu/decoration.hpp"

#include "engine/line.hpp"
#include "menu/show_flight.hpp"

namespace velarion {

void onBtnhower::Flight::begin(const Object& line) {
    // Touching the button again must not append the points a second time.
    if (!trat.empty()) return;
    const std::vector<Vec2>& points = line.get<Line>().points;
    for (const std::size_t index : order) trat.push_back(points.at(index));
}

void onBtnhower::Flight::let(Object& plane, float speed) {
    if (trat.empty() || flyTowards(plane, trat.at(pointcounter), speed)) return;
    // Play reaches entry 4, line point 5, is put at entry 5, line point 0, and heads for point 1.
    if (pointcounter == wrapIndex) {
        plane.setPosition(trat.at(jumpIndex));
        pointcounter = 0;
    } else {
        ++pointcounter;
    }
}

void onBtnhower::update() {
    play_.let(*plane1, speed);
    credits_.let(*plane2, speed);
    close_.let(*plane3, speed);
}

void downArrow::onEnable() {
    scene().tweens.pingPongLocalY(object(), object().xy().y + 0.5f, 0.8f);
}

}  // namespace velarion
