/*
 * Each turn of the loop sleeps until the pacer's next step, passes SDL's events on, runs the game
 * steps that are due and then paints and shows the scene once. Several steps can thus share one
 * frame, and a turn with no step due still paints.
 */
#include "platform/main_loop.hpp"

#include <thread>

#include "engine/graphic.hpp"
#include "engine/log.hpp"
#include "platform/event_translator.hpp"
#include "platform/frame_pacer.hpp"

namespace velarion {
namespace {

void takeEvents(Engine& game, Window& window, EventTranslator& translator) {
    translator.setWindowSize(window.sizeInPoints(), window.sizeInPixels());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) game.quit();
        window.notice(event);
        translator.translate(event);
    }
    // Read again after the events, since a resize among them may have changed it.
    game.viewport.pixels = window.sizeInPixels();
}

}  // namespace

void runMainLoop(Engine& game, Renderer& renderer, Window& window) {
    const auto now = std::chrono::steady_clock::now;
    EventTranslator translator(game.input);
    FramePacer pacer(now());
    DrawList list;
    bool shown = false;

    while (!game.quitting()) {
        std::this_thread::sleep_until(pacer.nextStep());
        takeEvents(game, window, translator);
        // Taken before the check for a minimised window, so the steps due meanwhile are dropped
        // and the game stands still.
        const int steps = pacer.takeStepsDue(now());
        if (window.minimised()) continue;

        for (int i = 0; i < steps && !game.quitting(); ++i) game.step();
        paintScene(game.scene(), list);
        renderer.draw(list, game.viewport.pixels);
        window.show(renderer.picture(), renderer.changed());
        if (!std::exchange(shown, true)) log::info("First frame shown");
    }
}

}  // namespace velarion
