// Whole frames in a real window, which needs a display.
#include <sys/inotify.h>
#include <unistd.h>

#include "bot/hand.hpp"
#include "engine/graphic.hpp"
#include "late_game.hpp"
#include "platform/folders.hpp"
#include "platform/renderer.hpp"
#include "platform/window.hpp"
#include "save/maps.hpp"
#include "save/save_file.hpp"

namespace velarion {
namespace {

// Takes a game's picture the whole way to the screen: pending events, the scene into a draw list,
// the list into pixels at the viewport's size, and the result into the window with what changed.
// One renderer and one list serve all frames of a benchmark.
class Display {
public:
    void show(const Engine& game) {
        SDL_PumpEvents();
        paintScene(game.scene(), list_);
        renderer.draw(list_, game.viewport.pixels);
        window_.show(renderer.picture(), renderer.changed());
    }
    // SceneChange calls show() by itself, because opening the scene takes the place of the step
    // there.
    void frame(Engine& game) {
        game.step();
        show(game);
    }

    // Public so that PausedFrame can read its counters.
    Renderer renderer{findAssetFolder()};

private:
    Window window_{"Benchmark", Picture({1, 1}), false};
    DrawList list_;
};

/// Notices any file being opened in or below the folders it watches.
class OpenWatch {
public:
    // An inotify watch covers one folder and not those below it, so each subfolder gets its own.
    // The walk ends before the first watch is added, because listing a folder opens it and would
    // be noticed as well.
    OpenWatch(std::initializer_list<std::filesystem::path> roots) {
        std::vector<std::filesystem::path> folders(roots);
        for (const auto& root : roots) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                if (entry.is_directory()) folders.push_back(entry);
            }
        }
        for (const auto& folder : folders) inotify_add_watch(watch_, folder.c_str(), IN_OPEN);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    ~OpenWatch() { close(watch_); }

    // The descriptor does not block, so with no event waiting the read gives -1 and the answer is
    // false. Reading takes events off the queue, so ask once, at the end.
    bool sawAny() const {
        std::array<char, 4096> events{};
        return read(watch_, events.data(), events.size()) > 0;
    }

private:
    int watch_ = inotify_init1(IN_NONBLOCK);
};

void LateGameFrame(benchmark::State& state) {
    LateGame late(30);
    Display display;
    // The first frame goes untimed, to keep the work of a first drawing out of the figures.
    display.frame(late.game());
    Timings frames;
    for ([[maybe_unused]] const auto iteration : state) {
        // One measurement feeds both the library and the percentiles. Restocking comes after it,
        // so each frame meets a full map at no cost to its time.
        state.SetIterationTime(frames.time([&] { display.frame(late.game()); }));
        late.restock();
    }
    frames.report(state);
}
BENCHMARK(LateGameFrame)->Iterations(3000)->UseManualTime();

/// The hardest frames there are: every pixel changes.
void MenuGlideFrame(benchmark::State& state) {
    Sandbox sandbox(1, {.niePrvahra = true});
    Engine& game = sandbox.game();
    game.open(menuSceneName);
    Display display;
    Timings frames;
    for ([[maybe_unused]] const auto iteration : state) {
        // While the camera blends, nothing is clicked. Once it rests, the play button starts the
        // next glide, or the back button does if that click fails. The clicks stay outside the
        // timed part.
        if (!game.scene().camera.blending() && !Hand(game).click("playBtn"))
            Hand(game).click("BackfromPlayBtn");
        state.SetIterationTime(frames.time([&] { display.frame(game); }));
    }
    frames.report(state);
}
BENCHMARK(MenuGlideFrame)->Iterations(600)->UseManualTime();

/// From the old scene to the first picture of the new, going round all of them.
void SceneChange(benchmark::State& state) {
    Sandbox sandbox(1, {});
    Engine& game = sandbox.game();
    Display display;
    const std::vector<std::string> names = game.sceneNames();
    Timings changes;
    std::size_t next = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.SetIterationTime(changes.time([&] {
            // The index grows across iterations and wraps: three names would give 0, 1, 2, 0.
            game.open(names[next++ % names.size()]);
            display.show(game);
        }));
    }
    changes.report(state);
}
BENCHMARK(SceneChange)->Iterations(55)->UseManualTime();

void PausedFrame(benchmark::State& state) {
    LateGame late(30);
    Display display;
    // Long enough for every plane to have left its airport, which they do even in a pause.
    late.game().clock.timeScale = 0;
    for (int i = 0; i < 400; ++i) display.frame(late.game());

    // The counters are running totals, so the warm-up is taken off by subtracting this copy.
    const Renderer::Counters before = display.renderer.counters();
    // Made after the warm-up, so that files opened while the map was being set up do not count.
    const OpenWatch watch{findAssetFolder(), late.game().service<SaveFile>().path().parent_path(),
                          "/usr/share/fonts"};
    for ([[maybe_unused]] const auto iteration : state) display.frame(late.game());
    const Renderer::Counters after = display.renderer.counters();
    state.counters["opened a file"] = watch.sawAny();
    state.counters["texts rasterised"] = static_cast<double>(after.textRasterised - before.textRasterised);
    state.counters["art rasterised"] = static_cast<double>(after.artRasterised - before.artRasterised);
}
// No manual time here: the loop sets none, and the results that matter are the three counters.
BENCHMARK(PausedFrame)->Iterations(1000);

}  // namespace
}  // namespace velarion
