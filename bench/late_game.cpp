/*
 * Builds a busy map by changing the live scene's components and by playing through a simulated
 * hand, then keeps it busy. The constructor raises the limits, waits for the camera, places the
 * airports, draws the routes through them and fills them with goods, in that order, since each
 * stage works on what the last one left. Benchmarks call restock() between steps so that the load
 * does not drain away. Timings gathers the seconds of each run and turns them into counters at the
 * end.
 */
#include "late_game.hpp"

#include "bot/hand.hpp"
#include "play/offers.hpp"
#include "world/airport_goods.hpp"
#include "world/airport_placement.hpp"
#include "world/plane.hpp"

namespace velarion {
namespace {

constexpr std::size_t routeCount = 5;
constexpr std::size_t goodsPerAirport = 10;

}  // namespace

LateGame::LateGame(std::size_t airportCount) {
    game().open("Europe");
    const Scene& scene = game().scene();
    const Object& manager = scene.tagged(tag::realManager);
    manager.get<addRewards>().pocetDniPreUdelenieOdmeny = 0;
    auto& placement = manager.get<spawnLetisko>();
    placement.pocetDniPreSpawnutie = 0;
    placement.dayCounter = 100;
    placement.vzdialenostMedziLetiskami = 1.5f;

    auto& stats = scene.tagged(tag::buttonManager).get<statsHolder>();
    stats.capacityLietadlo = 13;
    stats.capacityLetisko = 1000;
    stats.ukazPrevazanych = true;
    stats.aktivovanaTrat.fill(true);
    manager.get<addRewards>().passangersOfPlane->setActive(true);

    // Steps at least once before asking, so a blend that starts in the first step is waited out
    // too. Airports are placed and routes dragged with the view at rest.
    do game().step();
    while (scene.camera.blending());
    // Counts airports rather than calls, because a call may find no place for one. After 10,000
    // calls it gives up instead of looping for ever.
    for (int tries = 0; scene.allTagged(tag::airport).size() < airportCount; ++tries) {
        if (tries == 10'000) throw std::runtime_error("the map has no room for so many airports");
        placement.spawnAirport();
    }
    drawRoutes();
    restock();
}

void LateGame::drawRoutes() {
    // From west to east, each route sharing two airports with the next.
    std::vector<Vec2> sites;
    for (const Object* airport : game().scene().allTagged(tag::airport)) sites.push_back(airport->xy());
    std::ranges::sort(sites, {}, [](Vec2 site) { return site.x; });

    const Hand hand(game());
    // With 30 airports the share is 6: the first route runs through sites 0 to 7, the second
    // through 6 to 13, and the last, cut short by the end of the list, through 24 to 29.
    const std::size_t share = sites.size() / routeCount;
    for (std::size_t route = 0; route < routeCount; ++route) {
        hand.click(routeInfo.values[route].word);
        const std::size_t last = std::min((route + 1) * share + 1, sites.size() - 1);
        for (std::size_t i = route * share; i < last; ++i) hand.dragWorld(sites[i], sites[i + 1]);
    }
}

void LateGame::restock() {
    const auto airports = game().scene().allTagged(tag::airport);
    for (const Object* airport : airports) {
        auto& goods = airport->get<letiskoPassengerSpawn>();
        // It draws only its own shape, so makes nothing, and the number of goods stays put.
        goods.minRandom = goods.maxRandom = static_cast<int>(goods.shape);
        // Picks a random airport and makes goods of its shape, drawing again when that is this
        // airport's own shape. The goods therefore always match some airport on the map, but the
        // loop needs at least two shapes there to end.
        while (goods.passengers.size() < goodsPerAirport) {
            const auto other =
                static_cast<std::size_t>(game().random.integer(0, static_cast<int>(airports.size())));
            const Shape shape = airports[other]->get<letiskoPassengerSpawn>().shape;
            if (shape != goods.shape) goods.InstaspawnPassengers(shapeWords[shape]);
        }
    }
}

int LateGame::planesFlying() {
    int flying = 0;
    for (std::size_t route = 0; route < routeCount; ++route) {
        flying += game().scene().tagged(routeInfo.values[route].planeTag).get<lietadlo>().leti();
    }
    return flying;
}

// Needs at least one measurement, and sorts them in place, which loses their order. Of 3000, the
// median is at index 1500 and the 99th percentile at 2970; of 100, the latter is at 99 and equals
// the worst.
void Timings::report(benchmark::State& state) {
    std::ranges::sort(seconds_);
    state.counters["median"] = seconds_[seconds_.size() / 2];
    state.counters["p99"] = seconds_[seconds_.size() * 99 / 100];
    state.counters["worst"] = seconds_.back();
}

}  // namespace velarion
