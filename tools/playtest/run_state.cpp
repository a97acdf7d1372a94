/*
 * Describes a running map as JSON and hands cheats to it. runState() and applyCheat() both take
 * the object tagged realManager as the sign that a map is open; without it the first gives null
 * and the second throws. The helpers only read the scene, and each list starts as an explicit
 * array, so a map with no planes reports [] and not null. Airports are listed with the same ids
 * that tracks use for their two ends, which lets a reader join the lists.
 */
#include "playtest/run_state.hpp"

#include "play/delivered_count.hpp"
#include "play/offers.hpp"
#include "world/airport_goods.hpp"
#include "world/airport_placement.hpp"
#include "world/plane.hpp"

namespace velarion {
namespace {

// One word per passenger, repeats included, so the length of the array is also the number of
// passengers.
Json shapesOf(const Goods& goods) {
    Json words = Json::array();
    for (const Ref<passengerScript>& good : goods) words.push_back(good->mojtvar());
    return words;
}

Json airports(const Scene& scene) {
    Json list = Json::array();
    for (const Object* airport : scene.allTagged(tag::airport)) {
        const auto& goods = airport->get<letiskoPassengerSpawn>();
        list.push_back({{"id", airport->id()},
                        {"shape", shapeWords[goods.shape]},
                        {"at", toJson(airport->xy())},
                        {"px", toJson(scene.camera.worldToPixels(airport->xy()))},
                        {"waiting", shapesOf(goods.passengers)}});
    }
    return list;
}

// "px" runs parallel to "points": its third entry is the third point as the camera shows it now,
// so it goes stale once the camera moves. The start of the track is the parent of its object,
// while the end is passed in by the caller.
Json describe(const Track& track, RouteColour colour, const Object& end) {
    Json points = Json::array();
    Json pixels = Json::array();
    for (const Vec2 point : track.line.points) {
        points.push_back(toJson(point));
        pixels.push_back(toJson(end.scene().camera.worldToPixels(point)));
    }
    return {{"colour", routeInfo[colour].word},
            {"from", track.object().parent()->id()},
            {"to", end.id()},
            {"points", points},
            {"px", pixels}};
}

// Goes by colour first, so tracks of one colour stand together. The airport whose list holds a
// track is reported as its "to".
Json tracks(const Scene& scene) {
    Json list = Json::array();
    for (const RouteColour colour : allRouteColours) {
        for (const Object* end : scene.allTagged(tag::airport)) {
            for (const Ref<Track>& track : end->get<Letisko>().linka(colour)) {
                // An entry can be an empty reference, which must be skipped because describe()
                // needs a real track.
                if (track) list.push_back(describe(*track, colour, *end));
            }
        }
    }
    return list;
}

Json planes(const Scene& scene) {
    Json list = Json::array();
    // A plane's colour is taken from the route whose tag it was found under, not from the plane
    // itself.
    for (const RouteInfo& route : routeInfo.values) {
        for (const Object* object : scene.allTagged(route.planeTag)) {
            const auto& plane = object->get<lietadlo>();
            list.push_back({{"colour", route.word},
                            {"at", toJson(object->xy())},
                            {"flying", plane.leti()},
                            {"cargo", shapesOf(plane.paluba)}});
        }
    }
    return list;
}

Json storms(const Scene& scene) {
    Json list = Json::array();
    for (const Object* storm : scene.allTagged(tag::storm)) list.push_back({{"at", toJson(storm->xy())}});
    return list;
}

}  // namespace

Json runState(Scene& scene) {
    const Object* manager = scene.findTagged(tag::realManager);
    // Becomes a JSON null, which tells "no map" apart from a map with nothing in it.
    if (!manager) return nullptr;
    return {{"day", manager->get<spawnLetisko>().dayCounter},
            {"delivered", scene.tagged(tag::buttonManager).get<pocetPrepravenych>().pocet_Prepravenych},
            {"gameover", manager->get<addRewards>().gameover},
            {"airports", airports(scene)},
            {"tracks", tracks(scene)},
            {"planes", planes(scene)},
            {"storms", storms(scene)}};
}

void applyCheat(Scene& scene, const Cheat& cheat) {
    const Object* manager = scene.findTagged(tag::realManager);
    // Thrown before anything is written, so a refused cheat leaves the scene as it was.
    if (!manager) throw std::runtime_error("this scene has no cheat tool");
    auto& tool = manager->get<testVsetkoOtvor>();
    // Only stores the request and raises the flag; Playtest::cheat() steps a frame straight
    // afterwards. A second call before that frame would overwrite the first request.
    tool.cheat = cheat;
    tool.Aplikovat = true;
}

}  // namespace velarion
