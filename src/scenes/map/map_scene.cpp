/*
 * Puts a playable map together from its data file. The order matters: data first, then cameras and
 * terrain, airports, managers, and last the screens that bind to the managers. The tutorial takes
 * the same path but brings its own airports and leaves the pools empty.
 */
#include "scenes/map/map_scene.hpp"

#include "scenes/map/map_data.hpp"
#include "scenes/map/screens.hpp"
#include "scenes/map/templates.hpp"
#include "scenes/map/tuning.hpp"
#include "scenes/map/tutorial_scene.hpp"

namespace velarion {
namespace {

void addShots(Scene& scene) {
    scene.camera.blendSeconds = 1.2f;
    scene.create("Main shot").add<VirtualCamera>(20, 20.0f);
    scene.create("Opening shot").setTag(tag::openingShot).add<VirtualCamera>(25, 24.0f);
    // The airport shows to the left of the game-over card.
    scene.create("Close-up").setTag(tag::closeUpShot).add<VirtualCamera>(17, 10.0f).followOffset = {4.4f,
                                                                                                    -0.6f};
}

void addTerrain(Scene& scene, const MapData& data) {
    // The collider gets the same rings that the scenery fills, so the land that is seen is the
    // land that counts.
    addGround(scene, data).setTag(tag::land).add<PolygonCollider>(probe::land, data.land);
    // The object carries the rectangle as a centre and a size: corners at (-8, -4) and (10, 6)
    // would give (1, 1) and (18, 10).
    scene.create("Spawning area", data.spawnArea.centre()).setTag(tag::spawningArea).size =
        data.spawnArea.size();
    scene.create("Sun", {-60, 80}).setTag(tag::sun);
}

/// The starting airports come first in every search, then the rest shape by shape.
PerShape<spawnLetisko::Pool> addAirportPools(Scene& scene, const MapData& data) {
    PerShape<spawnLetisko::Pool> pools;
    // Pairs the positions in the file with the starting shapes by index. A file with fewer
    // positions than shapes makes `at` throw; extra positions are ignored.
    for (std::size_t i = 0; i < spawnLetisko::startingShapes.size(); ++i) {
        const Shape shape = spawnLetisko::startingShapes[i];
        Object& airport = templates::airport(scene, shape);
        airport.setPosition(data.airports.at(i), airportDepth);
        pools[shape].letiska.emplace_back(airport);
    }
    for (const Shape shape : allShapes) {
        auto& pool = pools[shape].letiska;
        // Tops the pool up and counts the starting airports in: a size of 5 with one already there
        // adds 4. A pool that is full gets none. `ssize` keeps the comparison signed.
        while (std::ssize(pool) < tuning::poolSizes[shape])
            pool.emplace_back(templates::airport(scene, shape, false));
    }
    return pools;
}

}  // namespace

void buildMapScene(Scene& scene, Map map, const std::filesystem::path& assetFolder,
                   const std::optional<Cheat>& cheat) {
    // Loaded before anything is added, so a bad file throws while the scene is still untouched.
    const MapData data = loadMapData(assetFolder, map);
    addShots(scene);
    addTerrain(scene, data);

    // Airports step before the managers, which read their figures.
    const bool tutorial = map == Map::tutorial;
    const TutorialAirports lessonAirports = tutorial ? addTutorialAirports(scene, data) : TutorialAirports();
    // Empty in the tutorial, whose airports come from `addTutorialAirports` and are passed on to
    // `addTutorial`.
    const auto pools = tutorial ? PerShape<spawnLetisko::Pool>() : addAirportPools(scene, data);
    const MapManagers managers = addManagers(scene, map);
    // Handed over once the manager exists, although the airports had to be created before it.
    managers.placement.pools = pools;
    if (data.carrier) templates::carrier(scene, *data.carrier);

    addControls(scene, managers);
    addGameOverScreen(scene, managers);
    addOfferScreen(scene, managers.offers);
    addQuitMenu(scene, managers.leaving);

    // Comes after `addControls`, which fills the manager's table of button images.
    managers.colours.show(RouteColour::cervena);
    if (tutorial) addTutorial(scene, managers, lessonAirports);
    // Last, when the managers that a cheat might touch are in place.
    if (cheat) {
        managers.cheatTool.cheat = *cheat;
        managers.cheatTool.Aplikovat = managers.cheatTool.listensToF9 = true;
    }
}

}  // namespace velarion
