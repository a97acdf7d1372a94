/*
 * Sets up a whole game whose data goes to a temporary folder, and stores the given save only once
 * the game is installed.
 */
#include "bot/sandbox.hpp"

#include "app/game.hpp"
#include "platform/folders.hpp"
#include "save/save_file.hpp"

namespace velarion {

Sandbox::Sandbox(std::uint64_t seed, const Data& save) : game_(host_, seed) {
    GameSetup setup;
    setup.assetFolder = findAssetFolder();
    setup.dataFolder = folder_.path();
    setup.settings = loadSettings(setup.assetFolder / "config.json", std::nullopt);
    installGame(game_, setup);
    SaveSystem::Save(save);
}

}  // namespace velarion
