/*
 * Plays a run by stepping the game and looking at the scene every few frames, with at most one
 * action for each look. An offer is dealt with first, then a game over, and only then the routes.
 * The wanted routes are planned again when the number of airports or unlocked colours changes.
 * Between plans the real tracks are brought closer to them one at a time, by drawing what is
 * missing and deleting what is not wanted.
 */
#include "bot/bot.hpp"

#include "engine/inspect.hpp"
#include "play/offers.hpp"
#include "routes/colour_buttons.hpp"
#include "routes/map_probe.hpp"
#include "world/airport_goods.hpp"
#include "world/plane.hpp"

namespace velarion {
namespace {

// Input steps the game as well, so a look that ends in a drag takes 17 frames, or 19 if a colour
// has to be clicked first.
constexpr int framesBetweenLooks = 15;

// Best first, since the position in this list is the rank.
constexpr std::array preference{
    Upgrade::dajMinovuTrat,   Upgrade::capacityLietadlo,     Upgrade::departureTime, Upgrade::speed,
    Upgrade::capacityLetisko, Upgrade::showPassengerInPlane, Upgrade::gameSpeed};

// Finds the upgrade whose description equals the text on the label. An unknown text gives the end
// of the list and so ranks behind every known one.
auto rank(const Label& offer) {
    return std::ranges::find(preference, offer.text(), describe);
}

// Compares positions exactly and in both directions, as a track may have been drawn from either
// end.
bool joins(const Track& track, const Letisko& a, const Letisko& b) {
    return (track.first() == a.xy() && track.last() == b.xy()) ||
           (track.first() == b.xy() && track.last() == a.xy());
}

}  // namespace

bool Bot::playUntilGameOver(int frames) {
    const auto& offers = game_.scene().tagged(tag::realManager).get<addRewards>();
    for (const auto last = game_.clock.frame() + frames; game_.clock.frame() < last;) {
        for (int i = 0; i < framesBetweenLooks; ++i) game_.step();
        if (takeOffer()) continue;
        if (offers.gameover && game_.clock.timeScale == 0) return true;
        // A drag works out both of its pixels before its two steps, so they would be out of date
        // under a moving camera.
        if (effort_ == Effort::sensible && !offers.gameover && !game_.scene().camera.blending()) act();
    }
    return false;
}

bool Bot::takeOffer() {
    if (!findButton(game_.scene(), "Button1")) return false;
    const auto& offers = game_.scene().tagged(tag::realManager).get<addRewards>();
    // The lower rank wins, and a tie goes to the first button.
    return hand_.click(rank(*offers.text1) <= rank(*offers.text2) ? "Button1" : "Button2");
}

void Bot::act() {
    replan();
    for (std::size_t i = 0; i < routes_.size(); ++i) {
        const RouteColour colour = allRouteColours[i];
        // Stops at the first change, so that the next look judges the scene as that change left
        // it. Earlier colours therefore go first.
        if (drawMissingTrack(colour, routes_[i]) || deleteUnwantedTrack(colour, routes_[i])) return;
    }
}

void Bot::replan() {
    const auto airports = game_.scene().allTagged(tag::airport);
    const auto& stats = game_.scene().tagged(tag::buttonManager).get<statsHolder>();
    const std::pair now{airports.size(),
                        static_cast<std::size_t>(std::ranges::count(stats.aktivovanaTrat, true))};
    // Stores the new numbers and compares the old ones in one go. Without this return the plan
    // would be searched anew at every look.
    if (std::exchange(plannedFor_, now) == now) return;

    Network network{{}, stats.speed, stats.departureTime / Clock::stepsPerSecond};
    for (const Object* airport : airports) {
        const auto& goods = airport->get<letiskoPassengerSpawn>();
        // The rate is one over the mean of the two spawn bounds. Bounds of 4 and 6 would give 2 /
        // 10 = 0.2 goods a second.
        network.airports.push_back(
            {airport->xy(), goods.shape, 2 / (goods.minSpawnRatio + goods.maxSpawnRatio)});
    }
    Plan plan(now.second);
    for (std::size_t r = 0; r < routes_.size(); ++r) {
        for (const Ref<Letisko>& stop : routes_[r]) {
            // An airport that has gone leaves an empty reference, and its neighbours on the route
            // then follow each other directly.
            if (stop)
                plan[r].push_back(static_cast<std::size_t>(std::ranges::find(airports, &stop->object()) -
                                                           airports.begin()));
        }
    }

    routes_.clear();
    for (const Route& route : improve(plan, network)) {
        Stops& stops = routes_.emplace_back();
        for (const std::size_t index : route) stops.emplace_back(airports[index]->get<Letisko>());
    }
}

bool Bot::drawMissingTrack(RouteColour colour, const Stops& stops) {
    for (std::size_t i = 1; i < stops.size(); ++i) {
        Letisko& from = *stops[i - 1];
        Letisko& to = *stops[i];
        const auto isIt = [&](const Track* track) { return joins(*track, from, to); };
        // Two ends of one colour fill an airport. The pair is passed over until a deletion has
        // made room.
        if (from.ends(colour) > 1 || to.ends(colour) > 1) continue;
        if (std::ranges::any_of(from.zisti2trateLetiska(colour), isIt)) continue;
        // Copied before the colour is selected, because that click steps the game.
        const std::pair ends{from.xy(), to.xy()};
        if (select(colour)) hand_.dragWorld(ends.first, ends.second);
        return true;
    }
    return false;
}

bool Bot::deleteUnwantedTrack(RouteColour colour, Stops& stops) {
    const Scene& scene = game_.scene();
    // Tracks are taken away only while the plane stands at an airport that stays on the route.
    if (const Object* plane = scene.findTagged(routeInfo[colour].planeTag)) {
        if (plane->get<lietadlo>().leti()) return false;
        const Ref<Letisko> airport = nearestAirport(scene, plane->xy());
        if (std::ranges::count(stops, airport) == 0) {
            // With no track to leave by, as after the carrier has gone, it has to be fetched.
            if (airport->ends(colour) == 0) stops.push_back(airport);
            return false;
        }
    }

    for (const Object* airport : scene.allTagged(tag::airport)) {
        for (const Track* track : airport->get<Letisko>().zisti2trateLetiska(colour)) {
            const auto isIt = [&](const Ref<Letisko>& a, const Ref<Letisko>& b) {
                return joins(*track, *a, *b);
            };
            // Only neighbours on the route count. With stops A, B and C, a track from A to C is
            // unwanted even though both are stops.
            const bool wanted = std::ranges::adjacent_find(stops, isIt) != stops.end();
            if (!wanted && deleteTrack(colour, *track)) return true;
        }
    }
    return false;
}

bool Bot::deleteTrack(RouteColour colour, const Track& track) {
    const Scene& scene = game_.scene();
    const std::vector<Vec2>& points = track.line.points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Looks for a spot where the probe finds this very track and not an airport or another
        // track in front of it. Each straight piece is tried in the middle first, then nearer its
        // ends.
        for (const float along : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = points[i - 1] + (points[i] - points[i - 1]) * along;
            if (scene.probes.at(point, {probe::airports, probe::tracksOf(colour)}) != &track.object())
                continue;
            if (select(colour)) hand_.tapWorld(point);
            return true;
        }
    }
    return false;
}

bool Bot::select(RouteColour colour) {
    const auto& buttons = game_.scene().tagged(tag::buttonManager).get<ButtonManager>();
    // A colour that is already selected costs no frames.
    return buttons.selected() == colour || hand_.click(routeInfo[colour].word);
}

}  // namespace velarion
