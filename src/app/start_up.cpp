#include "app/start_up.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "asset_list.hpp"
#include "platform/folders.hpp"

namespace velarion {
namespace {

namespace fs = std::filesystem;

/// Better to hear of a missing file now than in the middle of a run.
void checkAssets(const fs::path& folder) {
    for (const char* name : shippedAssets) {
        const fs::path asset = folder / name;
        if (!fs::is_regular_file(asset)) throw std::runtime_error("missing asset " + asset.string());
    }
}

}  // namespace

GameSetup prepareGame(const Options& options) {
    GameSetup setup;
    setup.assetFolder = findAssetFolder();
    checkAssets(setup.assetFolder);
    setup.dataFolder = options.dataFolder ? *options.dataFolder : defaultDataFolder();
    prepareDataFolder(setup.dataFolder);

    std::optional<fs::path> overlay = options.config;
    if (const fs::path own = setup.dataFolder / "config.json"; !overlay && fs::exists(own)) overlay = own;
    setup.settings = loadSettings(setup.assetFolder / "config.json", overlay);
    setup.cheat = options.cheat;
    return setup;
}

void installGame(Engine& engine, const GameSetup& setup, const Options& options) {
    installGame(engine, setup);
    const std::vector<std::string> scenes = engine.sceneNames();
    if (std::ranges::count(scenes, options.scene) == 0) {
        throw std::runtime_error(
            fmt::format("unknown scene \"{}\"; the scenes are: {}", options.scene, fmt::join(scenes, ", ")));
    }
}

int runProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& run) {
    // A limit on file sizes is to fail a save, and a closed connection a request, not to end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        if (const auto options = parseOptions(program, argc, argv)) run(*options);
    } catch (const std::exception& failure) {
        std::cerr << (program == Program::velarion ? "velarion: " : "playtest: ") << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace velarion
