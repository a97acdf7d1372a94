/*
 * Follows one drag at a time. press takes a free track from the airport under the pointer, drag
 * lays it again each frame towards the pointer or a nearby airport, and release either attaches it
 * there or takes it off the map. A press on a track of this colour deletes it instead. child_go
 * marks a drag under way, and nearest_object is only good for the frame in which drag set it.
 */
#include "routes/drawer.hpp"

#include "engine/audio_source.hpp"
#include "routes/map_probe.hpp"
#include "save/save_file.hpp"

namespace velarion {

void RouteDrawer::Load() {
    volume = !soundIsOn();
}

void RouteDrawer::drawRec2() {
    layLine(child_go->line, _1roh, _2roh, variant_);
}

void RouteDrawer::drawRec3() {
    layLine(child_go->line, _1roh, _2roh, {.avoidsAirports = false});
}

void RouteDrawer::drawRec4() {
    layLine(child_go->line, _1roh, _2roh, {.avoidsAirports = false, .secondLevel = false});
}

void RouteDrawer::drawRec() {
    child_go->line.points = {_1roh, plainBend(_1roh, _2roh), _2roh};
}

void RouteDrawer::update() {
    const Input& input = engine().input;
    if (input.pressed()) press();
    if (!child_go) return;
    // Runs before release in the same frame too, so the track is judged by where the pointer was
    // let go.
    drag();
    if (input.released()) release();
}

void RouteDrawer::press() {
    if (Object* airport = pressedAirport(scene())) {
        startDrag(airport->get<Letisko>());
    } else if (const Object* track = scene().probes.at(pointerInWorld(), {probe::tracksOf(colour)})) {
        // Looking for our own colour only lets a track be tapped where another lies over it.
        deleteTrasu(track->get<Track>());
    }
}

void RouteDrawer::startDrag(Letisko& airport) {
    Track& odd = airport.ownTrack(oddChild(colour));
    Track& even = airport.ownTrack(evenChild(colour));
    // At the origin, a collider's points are the same as its line's.
    odd.object().setPosition(Vec3());
    even.object().setPosition(Vec3());
    if (airport.ends(colour) >= 2) return;

    // An active track is already in use, so the other of the airport's two is taken.
    child_go = odd.object().activeSelf() ? even : odd;
    child_go->object().setActive(true);
    _1roh = airport.xy();
}

void RouteDrawer::drag() {
    const Vec2 pointer = pointerInWorld();
    Letisko* nearest = nearestAirport(scene(), pointer);
    // Only the nearest airport is considered. If it is full or is the one the drag began at, the
    // line stays on the pointer, even with another airport in reach.
    const bool attatchAirport = nearest && glm::distance(pointer, nearest->xy()) < snapRadius &&
                                &nearest->object() != child_go->object().parent() &&
                                nearest->ends(colour) <= 1;
    nearest_object = attatchAirport ? nearest : nullptr;
    _2roh = attatchAirport ? nearest->xy() : pointer;
    drawRec2();
}

void RouteDrawer::release() {
    Track& track = *std::exchange(child_go, nullptr);
    const Ref<Letisko> airport = std::exchange(nearest_object, nullptr);
    if (!airport || squaredDistance(track.last(), airport->xy()) >= samePlace) {
        track.takeOffMap();
        return;
    }
    airport->linka(colour).emplace_back(track);
    track.addEdgeCollider();
    play(bloop);
}

void RouteDrawer::deleteTrasu(Track& trasa_na_zmazanie) {
    // Only the airport at the far end lists the track in linka, as release left it. That airport
    // is found through the track's last point, so this comes before the track leaves the map.
    std::erase(getAttatchedAirport(trasa_na_zmazanie).linka(colour), Ref(trasa_na_zmazanie));
    trasa_na_zmazanie.takeOffMap();
    play(destruction);
}

Letisko& RouteDrawer::getAttatchedAirport(const Track& track) const {
    return *nearestAirportInSpace(scene(), Vec3(track.last(), 0));
}

void RouteDrawer::play(const std::string& sound) {
    // Reading the switch before each sound lets a changed setting count from the next one.
    Load();
    auto* AudioS = object().find<AudioSource>();
    if (volume || !AudioS) return;
    AudioS->clip = sound;
    AudioS->play();
}

}  // namespace velarion
