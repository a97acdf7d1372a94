/*
 * Moves queued events into the state of one step, stopping after a change of the button. With
 * move, down and up queued, one step sees the press and the next the release.
 */
#include "engine/input.hpp"

#include <algorithm>

namespace velarion {

void Input::beginFrame() {
    clearFrame();
    while (!queue_.empty() && !pressed_ && !released_) {
        if (const auto* pointer = std::get_if<PointerEvent>(&queue_.front())) {
            apply(*pointer);
        } else {
            typed_.push_back(std::move(queue_.front()));
        }
        queue_.pop_front();
    }
}

void Input::clearFrame() {
    pressed_ = released_ = false;
    typed_.clear();
}

bool Input::keyPressed(Key key) const {
    return std::ranges::any_of(typed_, [key](const InputEvent& event) {
        const Key* typedKey = std::get_if<Key>(&event);
        return typedKey && *typedKey == key;
    });
}

void Input::apply(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    present_ = event.kind != leave;
    // A leave event keeps the last known position.
    if (present_) pixel_ = event.pixel;
    if (event.kind == move) return;

    const bool nowHeld = event.kind == down;
    // Only a change counts: a second down while held sets neither flag, so beginFrame goes on
    // reading.
    pressed_ = nowHeld && !held_;
    released_ = !nowHeld && held_;
    held_ = nowHeld;
}

}  // namespace velarion
