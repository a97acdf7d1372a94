// Input arrives as events at any moment and is handed to the game one step at a time.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/math.hpp"

namespace velarion {

/// Letters are their capitals: `Key{'Q'}`.
enum class Key : char { back = 1, backspace, enter, f9 };

struct PointerEvent {
    enum class Kind {
        move,
        down,
        up,
        /// The pointer is gone (focus lost, finger lifted): a release that clicks nothing and ends hovering.
        leave,
    };
    Kind kind;
    Vec2 pixel{};
};

struct TextEvent {
    std::string utf8;
};

using InputEvent = std::variant<PointerEvent, Key, TextEvent>;

class Input {
public:
    void push(InputEvent event) { queue_.push_back(std::move(event)); }

    /// Takes queued events up to and including the next press or release, so that the step sees it
    /// where it happened however fast the pointer moves on.
    void beginFrame();
    /// Forgets what happened in this frame, but not where the pointer is.
    void clearFrame();

    Vec2 pointerPixel() const { return pixel_; }
    bool pointerPresent() const { return present_; }

    /// The pointer went down in this frame, and no control took the press.
    bool pressed() const { return pressed_; }
    /// The pointer went up in this frame, wherever it is.
    bool released() const { return released_; }
    void takePress() { pressed_ = false; }

    bool keyPressed(Key key) const;
    /// This frame's keys and text, in order.
    std::span<const InputEvent> typed() const { return typed_; }

private:
    void apply(const PointerEvent& event);

    std::deque<InputEvent> queue_;
    std::vector<InputEvent> typed_;
    Vec2 pixel_{};
    bool present_ = false;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace velarion
