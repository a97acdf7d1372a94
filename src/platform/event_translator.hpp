#pragma once

#include <SDL2/SDL_events.h>

#include <optional>

#include "engine/input.hpp"

namespace velarion {

/// Turns SDL's events into the game's. The pointer is the left mouse button or the first finger down.
class EventTranslator {
public:
    explicit EventTranslator(Input& input) : input_(input) {}

    /// The mouse is reported in points, of which a dense display has fewer than pixels.
    void setWindowSize(Vec2 points, Vec2 pixels);
    void translate(const SDL_Event& event);

private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID id;

        bool operator==(const Finger&) const = default;
    };

    void mouse(PointerEvent::Kind kind, Uint32 device, Vec2 point);
    void touch(const SDL_TouchFingerEvent& event);
    void key(const SDL_KeyboardEvent& event);
    void window(const SDL_WindowEvent& event);
    void leave();

    Input& input_;
    Vec2 points_{1};
    Vec2 pixels_{1};
    std::optional<Finger> finger_;
    bool mouseHeld_ = false;
};

}  // namespace velarion
