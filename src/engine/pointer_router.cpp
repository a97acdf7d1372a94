#include "engine/pointer_router.hpp"

#include "engine/engine.hpp"
#include "engine/graphic.hpp"
#include "engine/log.hpp"

namespace velarion {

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

    if (input.pressed()) {
        held_ = target;
        if (target) {
            focus = target;
            input.takePress();
        }
    }
    if (input.released() && std::exchange(held_, nullptr).get() == target && target) {
        log::guarded([&] { target->clicked(); });
    }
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
    const Vec2 middle = target.pixelArea().centre();
    const Bounds window{{}, engine().viewport.pixels};
    return window.contains(middle) && targetAt(middle) == &target ? std::optional(middle) : std::nullopt;
}

void PointerRouter::hover(PointerTarget* target) {
    if (hovered_.get() == target) return;
    if (hovered_) log::guarded([&] { hovered_->pointerLeft(); });
    hovered_ = target;
    if (target) log::guarded([&] { target->pointerEntered(); });
}

}  // namespace velarion
