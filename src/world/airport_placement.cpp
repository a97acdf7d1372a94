/*
 * Places pooled airports on the map one at a time. Each update fits the size of the shape draw to
 * the day and asks the rhythm whether an airport is due. An attempt then draws a shape, tries
 * random points and activates the next airport of that shape's pool. The due day is used up even
 * if nothing could be placed.
 */
#include "world/airport_placement.hpp"

#include <limits>

#include "engine/engine.hpp"
#include "world/airport.hpp"
#include "world/tags.hpp"

namespace velarion {
namespace {

constexpr std::array orderOfAppearance{Shape::kruh,        Shape::stvorec, Shape::trojuholnik,
                                       Shape::sestuholnik, Shape::kriz,    Shape::kosostvorec,
                                       Shape::stvrtkruh,   Shape::polkruh};

constexpr int busyFirstDays = 10;
constexpr int triesPerSearch = 150;

}  // namespace

void spawnLetisko::spawnAirport() {
    // The upper bound is excluded, and halving gives a shape two neighbouring numbers. A size of 5
    // draws 0 to 4: two numbers for kruh, two for stvorec and one for trojuholnik.
    const auto draw = static_cast<std::size_t>(engine().random.integer(0, pocetTypuLetiskZktorychSpawnujem));
    Pool& pool = pools[orderOfAppearance[draw / 2]];
    if (pool.pocitadlo >= pool.letiska.size() || mapIsFull_) return;

    const std::optional<Vec2> place = najdiMiestoKdeMozesSpawnut();
    mapIsFull_ = !place;
    if (!place) return;
    Object& airport = *pool.letiska[pool.pocitadlo++];
    airport.setActive(true);
    airport.setPosition(*place, airportDepth);
}

void spawnLetisko::start() {
    spawningArea = scene().tagged(tag::spawningArea);
    for (const Shape shape : startingShapes) {
        Pool& pool = pools[shape];
        pool.pocitadlo = 1;
        for (std::size_t i = 1; i < pool.letiska.size(); ++i) pool.letiska[i]->setActive(false);
    }
}

void spawnLetisko::update() {
    widenShapeDraw();
    // Integer division: a period of 10 becomes 3, so airports are due on days 3, 6 and 9, then on
    // 20, 30 and so on. A period of 1 or 2 becomes 0, and none is due in the first ten days.
    const int period = dayCounter <= busyFirstDays ? pocetDniPreSpawnutie / 3 : pocetDniPreSpawnutie;
    if (rhythm_.due(dayCounter, period)) spawnAirport();
}

// Later tests override earlier ones. With a period of 10 the size is 5 up to day 5, 7 up to day
// 20, 9 up to 30, 11 up to 40, 13 up to 60, and 15 after that.
void spawnLetisko::widenShapeDraw() {
    const int day = dayCounter;
    const int period = pocetDniPreSpawnutie;
    int& size = pocetTypuLetiskZktorychSpawnujem;
    if (day <= busyFirstDays) size = 5;
    if (day >= 6 && day <= 2 * period) size = 7;
    if (day > 2 * period && day <= 3 * period) size = 9;
    if (day > 3 * period && day <= 4 * period) size = 11;
    if (day > 4 * period && day <= 5 * period) size = 13;
    if (day > 6 * period) size = 15;
}

std::optional<Vec2> spawnLetisko::najdiMiestoKdeMozesSpawnut() const {
    for (int attempt = 0; attempt < triesPerSearch; ++attempt) {
        const Vec2 point = randomPointIn(*spawningArea);
        // Airports and tracks are probed along with land, so that a hit on one of them rejects the
        // point.
        const Object* hit = scene().probes.at(point, {probe::airports, probe::tracks, probe::land});
        if (hit && hit->tag() == tag::land && najblizsieLetisko(point) >= vzdialenostMedziLetiskami)
            return point;
    }
    return std::nullopt;
}

// With no airport on the map the distance is infinite, which meets any spacing.
float spawnLetisko::najblizsieLetisko(Vec2 point) const {
    const Letisko* nearest = nearestAirport(scene(), point);
    return nearest ? glm::distance(point, nearest->xy()) : std::numeric_limits<float>::infinity();
}

// The object's position is taken as the centre: an area of 8 by 4 at (1, 2) gives x from -3 to 5
// and y from 0 to 4.
Vec2 randomPointIn(const Object& area) {
    const Vec2 half = area.size * 0.5f;
    const float x = engine().random.real(-half.x, half.x);
    const float y = engine().random.real(-half.y, half.y);
    return Vec2(x, y) + area.xy();
}

}  // namespace velarion
