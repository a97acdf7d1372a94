/*
 * Builds situations on a real map scene and reads them back. stage opens the map, holds off what
 * would arrive by itself and swaps the airports for the given ones. The other helpers look
 * airports up afresh by index, so an index may mean another airport once one has come or gone.
 */
#include "support/map_test.hpp"

#include "routes/colour_buttons.hpp"
#include "scenes/map/templates.hpp"
#include "world/storm.hpp"

namespace velarion {

void MapTest::openMap(const std::string& sceneName) {
    open(sceneName);
    stepUntil([&] { return !scene().camera.blending(); }, 200);
}

void MapTest::stage(const std::vector<Site>& sites, const std::string& sceneName) {
    openMap(sceneName);
    // These zeros hold off new airports, storms and offers. Deactivating an airport takes it out
    // of the tagged list, which is what ends the loop below and lets the given sites count from 0.
    manager<spawnLetisko>().pocetDniPreSpawnutie = 0;
    manager<pocasieSpawn>().pocetDniPreSpawnutie = 0;
    manager<addRewards>().pocetDniPreUdelenieOdmeny = 0;
    while (airportCount() > 0) airport(0).object().setActive(false);

    for (const Site& site : sites) {
        Object& object = templates::airport(scene(), site.shape);
        object.setPosition(site.at, airportDepth);
        auto& goods = object.get<letiskoPassengerSpawn>();
        // Both ends of the spawn interval go far beyond the length of a test, so no goods appear
        // by themselves.
        goods.minSpawnRatio = goods.maxSpawnRatio = 1e9f;
    }
    step();
}

Letisko& MapTest::airport(std::size_t index) const {
    if (index >= airportCount()) throw std::out_of_range("no such airport");
    return scene().allTagged(tag::airport)[index]->get<Letisko>();
}

letiskoPassengerSpawn& MapTest::goodsAt(std::size_t index) const {
    return airport(index).object().get<letiskoPassengerSpawn>();
}

void MapTest::addGoods(std::size_t index, const std::vector<Shape>& shapes) const {
    for (const Shape shape : shapes) goodsAt(index).InstaspawnPassengers(shapeWords[shape]);
}

std::vector<Shape> MapTest::shapesOf(const Goods& goods) {
    std::vector<Shape> shapes;
    for (const auto& good : goods) shapes.push_back(good->shape);
    return shapes;
}

void MapTest::drawRoute(RouteColour colour, const std::vector<std::size_t>& stops) {
    manager<ButtonManager>().show(colour);
    // Stops A, B, C make two drags, A to B and B to C. Repeating the first stop at the end closes
    // a loop, and a single stop draws nothing.
    for (std::size_t i = 1; i < stops.size(); ++i)
        hand.dragWorld(airport(stops[i - 1]).xy(), airport(stops[i]).xy());
}

lietadlo* MapTest::plane(RouteColour colour) const {
    const Object* object = scene().findTagged(routeInfo[colour].planeTag);
    return object ? &object->get<lietadlo>() : nullptr;
}

void MapTest::overcrowd(std::size_t index) {
    // An airport takes in goods of its own shape and discards those with no airport to go to, so
    // only another airport's shape stays and fills it. This needs at least two airports on the
    // map.
    const Shape other = goodsAt(index == 0 ? 1 : 0).shape;
    addGoods(index, std::vector(static_cast<std::size_t>(stats().capacityLetisko) + 1, other));
    // A failure here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(stepUntil([&] { return manager<addRewards>().gameover; }, 10 * framesPerDay));
}

}  // namespace velarion
