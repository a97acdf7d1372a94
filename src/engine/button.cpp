#include "engine/button.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace velarion {
namespace {

constexpr float fingertip = 44;
constexpr float swell = 6;
constexpr float liftPerFrame = 0.5f;

}  // namespace

void Handlers::operator()() const {
    for (const Action& action : actions_) {
        log::guarded([&] {
            if (!action.condition || action.condition()) action.run();
        });
    }
}

Bounds Button::pixelArea() const {
    // Measured as if at rest, or a press on the rim would sink the button out from under the pointer.
    const Bounds drawn = PointerTarget::pixelArea();
    const Vec2 smallest(fingertip * engine().viewport.pixelsPerUiUnit());
    return Bounds::around(drawn.centre(), glm::max(drawn.size() / object().localScale, smallest));
}

void Button::update() {
    const PointerRouter& controls = scene().controls;
    float wanted = 0;
    if (controls.hovered(*this)) wanted = controls.held(*this) ? -1 : 1;
    if (wanted == lift_) return;

    lift_ += std::clamp(wanted - lift_, -liftPerFrame, liftPerFrame);
    const float longestSide = std::max({object().size.x, object().size.y, fingertip});
    object().localScale = Vec2(1 + lift_ * swell / longestSide);
}

}  // namespace velarion
