/*
 * Checks the classes that join the game to the machine: input events, frame timing, window, sound
 * and browser. Input tests build SDL events by hand and pass them through an EventTranslator into
 * an Input, whose frames are written down as short notes. Window and speaker run on SDL's dummy
 * drivers, and the browser test puts a script of its own in place of xdg-open.
 */
#include <SDL2/SDL.h>

#include <thread>

#include "platform/browser.hpp"
#include "platform/event_translator.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/speaker.hpp"
#include "platform/window.hpp"
#include "support/game_test.hpp"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

SDL_Event button(Uint32 type, Uint8 which = SDL_BUTTON_LEFT, Uint32 device = 0) {
    SDL_Event event{type};
    event.button.which = device;
    event.button.button = which;
    // In points; seen() uses a window of 100 points and 200 pixels, so this becomes pixel 20.
    event.button.x = 10;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
    SDL_Event event{type};
    event.tfinger.fingerId = id;
    // SDL gives finger positions as a fraction of the window, so 0.25 is pixel 50 of 200.
    event.tfinger.x = x;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID what) {
    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = what;
    return event;
}

SDL_Event key(SDL_Keycode code, bool repeat) {
    SDL_Event event{SDL_KEYDOWN};
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

/// What the game sees of these events in a window of two pixels to a point.
std::vector<std::string> seen(std::initializer_list<SDL_Event> events) {
    Input input;
    EventTranslator translator(input);
    translator.setWindowSize({100, 100}, {200, 200});
    for (const SDL_Event& event : events) translator.translate(event);

    std::vector<std::string> notes;
    // Runs one frame more than there are events, so input spread over several frames is still
    // seen.
    for (std::size_t frame = 0; frame <= events.size(); ++frame) {
        input.beginFrame();
        const std::string place =
            input.pointerPresent() ? std::to_string(std::lround(input.pointerPixel().x)) : "nowhere";
        if (input.pressed()) notes.push_back("press " + place);
        if (input.released()) notes.push_back("release " + place);
        for (const InputEvent& typed : input.typed())
            notes.push_back(std::get<Key>(typed) == Key::back ? "back" : "key");
    }
    if (input.pointerPresent()) notes.emplace_back("hovers");
    return notes;
}

TEST(EventTranslator, TheLeftButtonIsThePointerUntilFocusIsLost) {
    const SDL_Event down = button(SDL_MOUSEBUTTONDOWN);
    // Neither the release of another button nor leaving the window ends a press that is being
    // held.
    EXPECT_THAT(seen({down, button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), windowEvent(SDL_WINDOWEVENT_LEAVE)}),
                ElementsAre("press 20", "hovers"));
    EXPECT_THAT(seen({down, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}),
                ElementsAre("press 20", "release nowhere"));
}

TEST(EventTranslator, OnlyTheFirstFingerCounts) {
    // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID; if counted, this one
    // would press at 20. Finger 1 goes from 0.25 to 0.5, pixels 50 to 100, and the others leave no
    // note.
    EXPECT_THAT(seen({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      finger(SDL_FINGERDOWN, 1, 0.25f), finger(SDL_FINGERDOWN, 2, 0.9f),
                      finger(SDL_FINGERUP, 2, 0.9f), finger(SDL_FINGERUP, 1, 0.5f),
                      finger(SDL_FINGERMOTION, 3, 0.1f)}),
                ElementsAre("press 50", "release 100"));
}

TEST(EventTranslator, OnlyBackspaceRepeats) {
    EXPECT_THAT(seen({key(SDLK_ESCAPE, false), key(SDLK_ESCAPE, true), key(SDLK_BACKSPACE, true)}),
                ElementsAre("back", "key"));
}

TEST(FramePacer, KeepsSixtyStepsASecondButSkipsALongStall) {
    for (const auto frameLength : {4ms, 25ms, 50ms}) {
        FramePacer pacer({});
        int steps = 0;
        for (FramePacer::Time now; now <= FramePacer::Time(10s); now += frameLength)
            steps += pacer.takeStepsDue(now);
        // One step is due at time 0 and 600 more within ten seconds. All three frame lengths
        // divide ten seconds evenly, so the last call falls exactly on its end.
        EXPECT_EQ(steps, 601);
        // 50 seconds would owe 3000 steps; those above the cap are dropped and not made up later,
        // as the next call shows.
        EXPECT_EQ(pacer.takeStepsDue(FramePacer::Time(60s)), FramePacer::mostStepsAtOnce);
        EXPECT_EQ(pacer.takeStepsDue(FramePacer::Time(60s)), 0);
    }
}

TEST(Window, LetsTheScreenSaverStart) {
    // The dummy driver needs no display. SDL by default turns the screen saver off when video
    // starts, so the window has to allow it again.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const Window window("Test", Picture({1, 1}), false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST(Speaker, EachVoicePlaysOneSoundAndStopsOnlyItsOwn) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const sdl::QuitAtEnd<SDL_Quit> library;
    Speaker speaker(VELARION_TEST_ASSETS "/sounds");
    speaker.start(1, "click", 1, true);
    speaker.start(1, "pluck", 1, true);
    speaker.start(2, "thud", 0.5f, true);
    EXPECT_EQ(Mix_Playing(-1), 2);

    speaker.stop(1);
    speaker.start(3, "click", 1, true);
    // Voice 1 is already silent. Stopping it again must not end voice 3, even if that one now
    // plays on the same mixer channel.
    speaker.stop(1);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_THROW(speaker.start(4, "absent", 1, false), std::runtime_error);
}

TEST(Browser, GetsTheAddressAsOneUntouchedArgument) {
    const TemporaryFolder folder;
    const std::filesystem::path opener = folder.path() / "xdg-open";
    // Writes the number of arguments and the first one to a file beside the script, so a split or
    // expanded address would show.
    replaceFile(opener, "#!/bin/sh\nprintf '%s:%s' $# \"$1\" >\"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // Copied into a string, since setenv may change the text that getenv points to.
    const std::string usualPath = std::getenv("PATH");
    ::setenv("PATH", folder.path().c_str(), 1);
    launchBrowser("http://host/a b;$(c)");
    ::setenv("PATH", usualPath.c_str(), 1);

    const auto received = [&] { return readSmallFile(opener.string() + ".got").value_or(""); };
    // The opener runs in a process of its own, so its file is awaited for about ten seconds; an
    // empty one counts as not yet written.
    for (int tries = 0; tries < 1000 && received().empty(); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(received(), "1:http://host/a b;$(c)");
}

}  // namespace
}  // namespace velarion
