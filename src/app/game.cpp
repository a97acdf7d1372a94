/*
 * Fits an engine with the save file, the services and a builder for each scene: the menu, the
 * trailer and one for each map. No scene is built here; the engine receives functions to call with
 * a scene to fill. They hold copies of the settings and folders they need, so the setup may be
 * gone by then.
 */
#include "app/game.hpp"

#include "save/save_file.hpp"
#include "scenes/map/map_scene.hpp"
#include "scenes/menu/menu_scene.hpp"
#include "scenes/trailer_scene.hpp"
#include "services/local/local_adverts.hpp"
#include "services/local/local_clock.hpp"
#include "services/local/local_games.hpp"
#include "services/local/local_store.hpp"

namespace velarion {
namespace {

/// Local stand-ins take the place of a phone's platforms, and of the web clock unless one is set.
void installServices(Engine& engine, const GameSetup& setup) {
    engine.install<LocalAdverts>();
    engine.install<LocalGames>(setup.dataFolder);
    engine.install<LocalStore>();
    // Exactly one clock is installed, chosen by whether an address is set.
    if (setup.settings.menu.webClock.empty()) {
        engine.install<LocalClock>();
    } else {
        engine.install<RemoteClock>(setup.settings.menu.webClock);
    }
}

}  // namespace

void installGame(Engine& engine, const GameSetup& setup) {
    engine.install<SaveFile>(setup.dataFolder);
    installServices(engine, setup);
    engine.addScene(menuSceneName, [settings = setup.settings](Scene& scene) {
        buildMenuScene(scene, settings.menu, settings.services);
    });
    engine.addScene("trailer",
                    [assets = setup.assetFolder](Scene& scene) { buildTrailerScene(scene, assets); });
    for (const MapInfo& map : allMaps) {
        // The identifier is copied into the builder, which outlives this turn of the loop.
        engine.addScene(std::string(map.sceneName),
                        [id = map.id, assets = setup.assetFolder, cheat = setup.cheat](Scene& scene) {
                            buildMapScene(scene, id, assets, cheat);
                        });
    }
}

}  // namespace velarion
