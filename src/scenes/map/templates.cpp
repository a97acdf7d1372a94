/*
 * Assembles objects from children, images, colliders and behaviours, and returns the root. An
 * airport starts with two inactive tracks and an inactive end marker for each colour, plus a goods
 * spawner and a countdown ring. The spawner holds factories that come back here for new goods, and
 * the carrier holds factories that build whole airports. Airports and planes add to one delivery
 * total, which they reach through the buttonManager tag.
 */
#include "scenes/map/templates.hpp"

#include <fmt/core.h>

#include <cmath>

#include "menu/decoration.hpp"
#include "play/game_over.hpp"
#include "scenes/map/flourishes.hpp"
#include "scenes/map/layers.hpp"
#include "scenes/map/looks.hpp"
#include "scenes/map/tuning.hpp"
#include "scenes/widgets.hpp"
#include "world/airport_goods.hpp"
#include "world/carrier.hpp"
#include "world/plane.hpp"
#include "world/storm.hpp"

namespace velarion::templates {
namespace {

using widgets::picture;

/// Between the eight directions that tracks leave in, and away from the goods at the lower right.
constexpr PerColour<float> markerDegrees{{157.5f, 22.5f, 202.5f, 247.5f, 292.5f, 67.5f, 112.5f}};

// The total lives in the tagged component, not in the returned function, so airports and planes
// add to the same number. Calls with 2 and then 3 raise it by 5.
std::function<void(int)> deliveryCounter() {
    return [counter = Tagged<pocetPrepravenych>(tag::buttonManager)](int customers) {
        counter->pocet_Prepravenych += customers;
    };
}

Object& good(Scene& scene, Shape shape) {
    Object& object = scene.create(std::string(shapeWords[shape]));
    object.add<passengerScript>(shape);
    looks::addGood(object, shape);
    return object;
}

void addTrack(Object& airport, RouteColour colour, int number) {
    Object& track = airport.addChild(fmt::format("{}_trat_{}", routeInfo[colour].word, number));
    track.setActive(false);
    track.setTag(tag::track).setLayer(layer::tracks);
    auto& line = track.add<Line>(looks::trackWidth, looks::routeColours[colour]);
    track.add<Track>(line, track.add<EdgeCollider>(probe::tracksOf(colour)));
    track.add<Child_of_airport>();
}

// Turns the colour's angle into a place 0.8 from the airport's centre: 22.5 degrees gives about
// (0.74, 0.31). The marker starts inactive, and the returned image is what the airport's network
// keeps for that colour.
Image& addEndMarker(Object& airport, RouteColour colour) {
    const float angle = markerDegrees[colour] * radiansPerDegree;
    Object& marker = airport.addChild("End", 0.8f * Vec2(std::cos(angle), std::sin(angle)), Vec2(0.23f));
    marker.setLayer(layer::endMarkers).setActive(false);
    auto& dot = marker.add<Image>(Sprite::pill());
    dot.rimWidth = 0.055f;
    return dot;
}

/// Holds the countdown ring and, later, the airport's name.
void addCanvas(Object& airport) {
    // Children of the canvas are measured in seventeenths of an airport unit, so the ring's 34
    // comes out 2 units across, wider than the airport's collider at 1.2. Fill 0 leaves it unseen
    // until something raises it.
    constexpr float canvasUnits = 17;
    Object& canvas = airport.addChild("Canvas").setLayer(layer::goods);
    canvas.localScale = Vec2(1 / canvasUnits);
    Object& ring = canvas.addChild("Image", {}, Vec2(2 * canvasUnits)).setLayer(layer::countdown);
    ring.add<Image>(Sprite::pill()).setFillAmount(0);
}

void addGoods(Object& airport, Shape shape) {
    auto& goods = airport.add<letiskoPassengerSpawn>(shape);
    goods.PassengerHolder = airport.addChild("PassengerHolder", {0.95f, -0.53f}).setLayer(layer::goods);
    for (const Shape destination : allShapes) {
        // Captures the shape by value, because the spawner calls this after the loop variable is
        // gone.
        goods.goodTemplates[destination] = [destination](Scene& scene) -> Object& {
            return good(scene, destination);
        };
    }
    // These are starting values: 8 to 16 seconds between goods and 60 for the countdown. The
    // tutorial overwrites the countdown on all its airports, and the interval on two, once they
    // are built.
    goods.minSpawnRatio = tuning::firstGoodsInterval.x;
    goods.maxSpawnRatio = tuning::firstGoodsInterval.y;
    goods.gameOverOdpocetTrvanie = tuning::countdownSeconds;
    goods.onDelivered = deliveryCounter();
    goods.onOverflow = showGameOver;
}

}  // namespace

// With active false the object is switched off before any component is added. Only the depth is
// set here; x and y are left to the caller.
Object& airport(Scene& scene, Shape shape, bool active) {
    Object& object = scene.create("Airport");
    object.setActive(active);
    object.setTag(tag::airport).setLayer(layer::airports);
    object.localPosition.z = airportDepth;

    auto& network = object.add<Letisko>();
    for (const RouteColour colour : allRouteColours) {
        addTrack(object, colour, 1);
        addTrack(object, colour, 2);
    }
    for (const RouteColour colour : allRouteColours) network.endZnak(colour) = addEndMarker(object, colour);
    addGoods(object, shape);
    addCanvas(object);
    object.add<CircleCollider>(probe::airports, tuning::airportRadius);

    // Arrival sits on the symbol but takes the ripple's image, so the ripple is built first.
    auto& ripple = object.addChild("Ripple").setLayer(layer::countdown).add<Image>(Sprite::pill(theme::ink));
    Object& symbol = object.addChild("Symbol", {}, Vec2(looks::airportSize));
    symbol.add<Image>(looks::airport(shape));
    symbol.add<Arrival>(ripple);
    return object;
}

Object& plane(Scene& scene, RouteColour colour) {
    Object& object = scene.create("Plane").setTag(routeInfo[colour].planeTag).setLayer(layer::planes);
    object.addChild("Trail").setLayer(layer::shadows).add<Trail>(0.5f, 0.9f, white).widthMultiplier = 0;

    auto& flight = object.add<lietadlo>(colour);
    flight.tien = picture(object, "plane", {}, Vec2(looks::planeSize), Colour::hex(0x7b8494).withAlpha(0.4f));
    flight.tien->object().setLayer(layer::shadows);
    looks::addPlane(object, looks::routeColours[colour]);

    flight.onDelivered = deliveryCounter();
    // Assigns where the delivery counter adds, so the component holds the figures of the last
    // plane to report.
    flight.onReport = [line =
                           Tagged<pocetPrepravenych>(tag::buttonManager)](const lietadlo::Figures& figures) {
        line->maxPocetCestujucichvLietadle = figures.capacity;
        line->rychlostLietadla = figures.speed;
        line->departureTime = figures.departureTime;
    };
    return object;
}

Object& storm(Scene& scene) {
    Object& object = scene.create("Storm").setTag(tag::storm).setLayer(layer::storms);
    // The disc below is sized from the same radius, 1.8 here and 3.6 across there, so it shows the
    // true reach of the collider.
    object.add<CircleCollider>(probe::storms, tuning::stormRadius);
    auto& weather = object.add<pocasie>();
    auto& look = object.add<StormLook>();

    // The disc lies on the ground, so that it hides nothing.
    Object& reach = object.addChild("Reach", {}, Vec2(2 * tuning::stormRadius)).setLayer(layer::scenery);
    look.disc = reach.add<Image>(Sprite::pill(theme::ink.withAlpha(0.08f)));

    weather.slnko = object.addChild("Sun", {-3, 0.85f});
    look.sun = picture(*weather.slnko, "weather/sun", {0.6f, 0}, Vec2(1.2f));
    look.rain = picture(object, "weather/rain", {0, -0.85f}, {1.9f, 0.95f});
    look.lightning = picture(object, "weather/lightning", {0.1f, -0.7f}, Vec2(1));
    look.cloud = picture(object, "weather/cloud", {-3, 0.35f}, {2.55f, 1.7f});

    // StormLook holds the images and pocasie the objects they sit on, so both work on the same
    // parts. Rain and lightning start inactive.
    weather.mrak = look.cloud->object();
    weather.dazd = look.rain->object();
    weather.blesk = look.lightning->object();
    weather.dazd->setActive(false);
    weather.blesk->setActive(false);
    return object;
}

Object& carrier(Scene& scene, const MapData::Voyage& voyage) {
    Object& object = scene.create("Carrier", voyage.home).setLayer(layer::carrier);
    picture(object, "carrier", {}, {1.4f, 3.64f});

    // The timeline steps first, so the ship is under way in the very frame in which it is sent off.
    auto& timeline = object.add<CarrierTimeline>();
    auto& ship = object.add<lietadlovaLod>();
    ship.speed = tuning::carrierSpeed;
    ship.RotationSpeed = 1.2f;
    ship.ciel = voyage.anchor;
    ship.odkialSiPrisiel = voyage.home;
    ship.odid = true;
    // These are factories: no airport is built until one is called with a scene.
    for (const Shape shape : tuning::carrierShapes) {
        ship.letiska.emplace_back([shape](Scene& map) -> Object& { return airport(map, shape); });
    }

    // Reads ship.speed, so it has to come after the line that sets it. A voyage of 12 units at 1.2
    // takes 10 seconds, and 20 days of 9 seconds at anchor make 180, so the ship is called in for
    // 190. The time away is 14 * 9 = 126 seconds.
    const float voyageSeconds = glm::distance(voyage.home, voyage.anchor) / ship.speed;
    timeline.secondsAway = tuning::carrierDaysAway * tuning::secondsPerDay;
    timeline.secondsCalledIn = voyageSeconds + tuning::carrierDaysAtAnchor * tuning::secondsPerDay;
    return object;
}

Object& namingArrow(Scene& scene) {
    Object& object = scene.create("Arrow").setLayer(layer::pointers);
    picture(object, "arrow-down", {0, -0.1f}, Vec2(0.72f), theme::ink);
    object.add<downArrow>();
    return object;
}

Object& cargoIcon(Scene& scene, Shape shape) {
    Object& object = scene.create("Cargo");
    looks::addGood(object, shape);
    return object;
}

}  // namespace velarion::templates
