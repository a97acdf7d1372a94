#include "app/start_up.hpp"
#include "platform/desktop_host.hpp"
#include "platform/main_loop.hpp"

namespace velarion {
namespace {

constexpr Point iconSize{128, 128};

void playInWindow(const Options& options) {
    const GameSetup setup = prepareGame(options);
    Renderer renderer(setup.assetFolder);
    // Declared in the order that they must outlive each other. The window opens once all else is sound.
    std::optional<Window> window;
    DesktopHost host(setup.assetFolder);
    Engine game(host, options.seed);
    installGame(game, setup, options);

    window.emplace("Velarion", ArtLibrary(setup.assetFolder / "art").rasterise("icon", iconSize),
                   options.fullscreen);
    game.viewport.pixels = window->sizeInPixels();
    game.open(options.scene);
    runMainLoop(game, renderer, *window);
}

}  // namespace
}  // namespace velarion

int main(int argc, char** argv) {
    return velarion::runProgram(velarion::Program::velarion, argc, argv, velarion::playInWindow);
}
