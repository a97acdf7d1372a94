/*
 * Moves the carrier between two points and ties an airport's life to its stay. While odid is false
 * it sails to ciel and can set up one airport there; once CarrierTimeline flips odid, the airport
 * goes, tracks first, and the ship sails back.
 */
#include "world/carrier.hpp"

#include "engine/engine.hpp"
#include "world/airport.hpp"
#include "world/airport_placement.hpp"
#include "world/tags.hpp"

namespace velarion {

void lietadlovaLod::update() {
    if (!odid) sailTowards(ciel);
    if (squaredDistance(object().xy(), ciel) < 1e-10f && pocetLetiskNaLodi <= 0) bringAirport();
    if (!odid) return;
    takeAirportAway();
    sailTowards(odkialSiPrisiel);
}

void lietadlovaLod::sailTowards(Vec2 target) {
    object().turnTowards(target, RotationSpeed * deltaTime());
    object().setPosition(moveTowards(object().xy(), target, speed * deltaTime()));
}

void lietadlovaLod::bringAirport() {
    // Set even when there is nothing to bring, so an empty list is not tried again every frame at
    // anchor.
    pocetLetiskNaLodi = 1;
    if (letiska.empty()) return;
    const auto choice =
        static_cast<std::size_t>(engine().random.integer(0, static_cast<int>(letiska.size())));
    SpawnuteLetisko = scene().instantiate(letiska[choice], Vec3(object().xy(), airportDepth));
}

void lietadlovaLod::takeAirportAway() {
    if (!SpawnuteLetisko) return;
    auto& airport = SpawnuteLetisko->get<Letisko>();
    // The airport's own track lists are read here, so this has to precede its destruction.
    for (const RouteColour colour : allRouteColours) {
        for (const Ref<Track>& track : airport.linka(colour)) {
            if (track) track->takeOffMap();
        }
    }
    std::exchange(SpawnuteLetisko, nullptr)->destroy();
    pocetLetiskNaLodi = 0;
    dajVedietLetiskam();
}

void lietadlovaLod::dajVedietLetiskam() {
    for (const Object* airport : scene().allTagged(tag::airport))
        airport->get<Letisko>().pozriciSaNezmenilaTrat();
}

void CarrierTimeline::update() {
    bool& odid = object().get<lietadlovaLod>().odid;
    elapsed_ += deltaTime();
    if (elapsed_ < (odid ? secondsAway : secondsCalledIn)) return;
    // Writes through the reference, so the carrier itself gets the new order.
    odid = !odid;
    elapsed_ = 0;
}

}  // namespace velarion
