/*
 * Tracks which routes meet at an airport and finds the airport nearest a point. A track that
 * starts here is a child object, in use while active, and one that ends here is an entry in its
 * colour's list, so the queries combine both sources. Each update sets the end markers from those
 * counts and then clears dead entries from the lists.
 */
#include "world/airport.hpp"

#include <functional>
#include <limits>

#include "engine/scene.hpp"
#include "world/sweep.hpp"
#include "world/tags.hpp"

namespace velarion {
namespace {

// Indexed by RouteColour, so the entries here and in markers have to follow the order of its
// enumerators.
constexpr PerColour<Letisko::Tracks Letisko::*> lists{
    {&Letisko::cervena_linka, &Letisko::zlta_linka, &Letisko::tyrkysova_linka, &Letisko::zelena_linka,
     &Letisko::fialova_linka, &Letisko::modra_linka, &Letisko::orandzova_linka}};

constexpr PerColour<Ref<Image> Letisko::*> markers{
    {&Letisko::endZnakCerveny, &Letisko::endZnakZlty, &Letisko::endZnakTyrkysovy, &Letisko::endZnakZeleny,
     &Letisko::endZnakFialovy, &Letisko::endZnakModry, &Letisko::endZnakOrandzovy}};

// Starting from infinity, the first airport is taken with either comparison. After that the
// comparison settles ties: less_equal lets an equal distance replace the earlier find, less does
// not. The type of the point decides whether depth counts.
template <class Point, class Compare>
Letisko* nearest(const Scene& scene, Point point, Compare replaces) {
    const Object* found = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Object* airport : scene.allTagged(tag::airport)) {
        const float distance = glm::distance(point, Point(airport->position()));
        if (!replaces(distance, best)) continue;
        best = distance;
        found = airport;
    }
    return found ? &found->get<Letisko>() : nullptr;
}

}  // namespace

Letisko::Tracks& Letisko::linka(RouteColour colour) {
    return this->*lists[colour];
}

Ref<Image>& Letisko::endZnak(RouteColour colour) {
    return this->*markers[colour];
}

// Children count as soon as they are active, attached or not, which is how a track in hand is
// included. One list entry and one active child make 2.
int Letisko::ends(RouteColour colour) {
    const auto own = object().children();
    return static_cast<int>(linka(colour).size()) + own[evenChild(colour)]->activeSelf() +
           own[oddChild(colour)]->activeSelf();
}

std::vector<Track*> Letisko::zisti2trateLetiska(RouteColour colour) {
    std::vector<Track*> tracks;
    addOwn(oddChild(colour), tracks);
    addOwn(evenChild(colour), tracks);
    addListed(colour, tracks);
    return tracks;
}

std::vector<Track*> Letisko::zistiVsetkyTrateLetiska() {
    // So orange tracks are followed only from their end, and of the blue ones only child 10, from its start.
    constexpr std::size_t lastSearchedChild = 10;
    std::vector<Track*> tracks;
    for (std::size_t child = 0; child <= lastSearchedChild; ++child) addOwn(child, tracks);
    for (const RouteColour colour : allRouteColours) {
        if (colour != RouteColour::modra) addListed(colour, tracks);
    }
    return tracks;
}

void Letisko::pozriciSaNezmenilaTrat() {
    for (const RouteColour colour : allRouteColours) {
        sweep(linka(colour), [](const Ref<Track>& track) { return !track; });
    }
}

void Letisko::update() {
    for (const RouteColour colour : allRouteColours) {
        const Ref<Image>& marker = endZnak(colour);
        // With no ends the colour has no route here, and with two the route passes through.
        const bool routeEndsHere = ends(colour) == 1;
        if (routeEndsHere) marker->colour = routeInfo[colour].markerColour;
        if (marker) marker->object().setActive(routeEndsHere);
    }
    // ends() goes by list size, so an entry whose track was destroyed counts until this sweep, and
    // the marker follows on the next update.
    pozriciSaNezmenilaTrat();
}

// An active child that is not attached is still in hand and is left out.
void Letisko::addOwn(std::size_t child, std::vector<Track*>& tracks) const {
    if (object().child(child).activeSelf() && ownTrack(child).attached()) tracks.push_back(&ownTrack(child));
}

void Letisko::addListed(RouteColour colour, std::vector<Track*>& tracks) {
    for (const Ref<Track>& track : linka(colour)) {
        if (track) tracks.push_back(track.get());
    }
}

Letisko* nearestAirport(const Scene& scene, Vec2 point) {
    return nearest(scene, point, std::less_equal());
}

Letisko* nearestAirportInSpace(const Scene& scene, Vec3 point) {
    return nearest(scene, point, std::less());
}

}  // namespace velarion
