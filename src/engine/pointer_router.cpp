/*
 * Gives each frame's pointer input to the topmost control beneath it. dispatch looks the target up
 * once and uses it for hovering, pressing and releasing alike. A press stores its target in held_,
 * and the release becomes a click only if the pointer is on that same target again. Handlers run
 * guarded, so one that throws does not stop the rest of the dispatch.
 */
#include "engine/pointer_router.hpp"

#include "engine/engine.hpp"
#include "engine/graphic.hpp"
#include "engine/log.hpp"

namespace velarion {
namespace {

/// From the first click's release to the second press, and between the two presses in UI units.
constexpr int doubleClickFrames = 24;
constexpr float doubleClickReach = 10;

int receiverOf(const PointerTarget* target) {
    return target ? target->id() : 0;
}

float doubleClickPixels() {
    return doubleClickReach * engine().viewport.pixelsPerUiUnit();
}

}  // namespace

Bounds PointerTarget::pixelArea() const {
    return scene().camera.pixelBounds(object());
}

void PointerTarget::enlist(bool active) {
    scene().controls.targets_.setMember(*this, active);
}

void PointerRouter::dispatch() {
    Input& input = engine().input;
    PointerTarget* target = input.pointerPresent() ? targetAt(input.pointerPixel()) : nullptr;
    hover(target);

    // The press goes first, so that a press and release within one frame still make a click.
    if (input.pressed()) press(input.pointerPixel(), target);
    if (!input.released()) return;
    // Restarts the double click's time at the release, so a long hold does not use it up.
    if (lastPress_) lastPress_->frame = engine().clock.frame();
    // held_ is emptied before the handler runs. The test for null stops a press and release on the
    // world from passing as a match.
    if (std::exchange(held_, nullptr).get() == target && target) log::guarded([&] { target->clicked(); });
}

void PointerRouter::press(Vec2 pixel, PointerTarget* target) {
    if (isStraySecondClick(pixel, target)) {
        // Forgetting the first press lets a third click through as a new one.
        lastPress_.reset();
        engine().input.takePress();
        return;
    }
    lastPress_ = {pixel, receiverOf(target), engine().clock.frame()};
    held_ = target;
    // A press on the world is not taken, and it leaves the focus where it was.
    if (!target) return;
    focus = target;
    engine().input.takePress();
}

bool PointerRouter::isStraySecondClick(Vec2 pixel, const PointerTarget* target) const {
    // After a release in frame 105, a press in frame 129 is still a second click and one in frame
    // 130 is not.
    return lastPress_ && lastPress_->receiver != receiverOf(target) &&
           engine().clock.frame() - lastPress_->frame <= doubleClickFrames &&
           glm::distance(pixel, lastPress_->pixel) <= doubleClickPixels();
}

PointerTarget* PointerRouter::targetAt(Vec2 pixel) const {
    PointerTarget* topmost = nullptr;
    for (PointerTarget* target : targets()) {
        if (!target->catchesPointer || !target->pixelArea().contains(pixel)) continue;
        if (!topmost || liesBeneath(*topmost, *target)) topmost = target;
    }
    return topmost;
}

std::optional<Vec2> PointerRouter::reachablePixel(const PointerTarget& target) const {
    Vec2 pixel = target.pixelArea().centre();
    // Steps just out of the double click's reach: at 2 pixels per UI unit that is 21 pixels right
    // of the last press. The check below refuses the new pixel if it misses the target.
    if (isStraySecondClick(pixel, &target)) pixel.x = lastPress_->pixel.x + doubleClickPixels() + 1;
    const Bounds window{{}, engine().viewport.pixels};
    return window.contains(pixel) && targetAt(pixel) == &target ? std::optional(pixel) : std::nullopt;
}

void PointerRouter::hover(PointerTarget* target) {
    if (hovered_.get() == target) return;
    if (hovered_) log::guarded([&] { hovered_->pointerLeft(); });
    // Changed between the two calls, so that hovered() is already true for the new target inside
    // pointerEntered.
    hovered_ = target;
    if (target) log::guarded([&] { target->pointerEntered(); });
}

}  // namespace velarion
