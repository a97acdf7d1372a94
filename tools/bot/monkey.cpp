/*
 * Throws random input at randomly chosen scenes until a number of frames has passed. Each visit
 * begins with a new window size and scene, and sometimes the cheat tool, and then repeats random
 * actions until its time is up. All choices draw on one seeded generator, so the order of the
 * draws is part of what makes a run repeatable.
 */
#include "bot/monkey.hpp"

#include "engine/button.hpp"
#include "engine/graphic.hpp"
#include "engine/inspect.hpp"
#include "play/cheat_tool.hpp"
#include "world/tags.hpp"
#include "world/track.hpp"

namespace velarion {
namespace {

using Kind = PointerEvent::Kind;

constexpr int longestVisit = 30'000;

constexpr std::array kinds{Kind::down, Kind::move, Kind::up, Kind::leave};
constexpr std::array keys{Key::back, Key::backspace, Key::enter, Key::f9,  Key{'Q'},
                          Key{'W'},  Key{'E'},       Key{'R'},   Key{'T'}, Key{'Z'}};
// Among these are a number too large for 32 bits and tags that are never closed.
constexpr std::array texts{"TAKEOFF", "17",       "-3",       "99999999999", "<color=red>x",
                           "<b>",     "Žilina ✈", "\xff\xc3", " ",           "\n"};
constexpr std::array<Vec2, 4> windows{{{1280, 720}, {1024, 768}, {2400, 1080}, {2560, 1440}}};

}  // namespace

void Monkey::play(std::int64_t frames) {
    DrawList list;
    for (const auto last = game_.clock.frame() + frames; game_.clock.frame() < last;) {
        changeSurroundings();
        // A visit lasts from 300 to 29,999 frames, less at the end of play. The last action may
        // run a little past it.
        const auto leave = std::min(last, game_.clock.frame() + random_.integer(300, longestVisit));
        while (game_.clock.frame() < leave) {
            doSomething();
            // Runs the painting code after about one action in 20, as there is no window that
            // would need it.
            if (random_.integer(0, 20) == 0) paintScene(game_.scene(), list);
        }
    }
}

void Monkey::doSomething() {
    const int dice = random_.integer(0, 100);
    if (dice < 25) {
        // Drawn in a statement of its own because C++ leaves the order of arguments open, and the
        // two ends could otherwise swap between compilers.
        const Vec2 from = someMapPixel();
        hand_.drag(from, someMapPixel());
    } else if (dice < 45) {
        const Kind kind = oneOf(kinds);
        // Sends a single event, so a press may stay without its release.
        hand_.send(PointerEvent{kind, dice < 35 ? somePixel() : someMapPixel()});
    } else if (dice < 60) {
        const auto buttons = reachable<Button>(game_.scene());
        if (buttons.empty()) return game_.step();
        // Mostly stays, or no run would last long enough to end by itself.
        const auto [button, pixel] = oneOf(buttons);
        const bool leavesRun =
            pixel == findButton(game_.scene(), "Exit") || pixel == findButton(game_.scene(), "Retry");
        // One time in 30 an exit or retry is really tapped. Otherwise no frame passes and the dice
        // are thrown again.
        if (!leavesRun || random_.integer(0, 30) == 0) hand_.tap(pixel);
    } else if (dice < 63) {
        hand_.send(oneOf(keys));
    } else if (dice < 66) {
        hand_.send(TextEvent{oneOf(texts)});
    } else {
        for (int frames = random_.integer(1, 120); frames > 0; --frames) game_.step();
    }
}

void Monkey::changeSurroundings() {
    game_.viewport.pixels = oneOf(windows);
    game_.open(oneOf(game_.sceneNames()));
    const Object* manager = game_.scene().findTagged(tag::realManager);
    if (!manager) return;
    auto& tool = manager->get<testVsetkoOtvor>();
    tool.cheat = {random_.integer(0, 12), random_.integer(0, 40), random_.integer(0, 15), true};
    // Both are on in two cases out of three.
    tool.Aplikovat = tool.listensToF9 = random_.integer(0, 3) > 0;
}

Vec2 Monkey::somePixel() {
    // Reaches 5% beyond each edge, which is from -64 to 1344 across a window 1280 wide.
    return Vec2{random_.real(-0.05f, 1.05f), random_.real(-0.05f, 1.05f)} * game_.viewport.pixels;
}

Vec2 Monkey::someMapPixel() {
    const Scene& scene = game_.scene();
    const auto airports = scene.allTagged(tag::airport);
    const auto tracks = scene.allTagged(tag::track);
    if (airports.empty()) return somePixel();
    // Four times in five this is an airport even when there are tracks, so many drags run from one
    // airport to another.
    if (tracks.empty() || random_.integer(0, 5) > 0) return scene.camera.worldToPixels(oneOf(airports)->xy());
    return scene.camera.worldToPixels(oneOf(oneOf(tracks)->get<Track>().line.points));
}

}  // namespace velarion
