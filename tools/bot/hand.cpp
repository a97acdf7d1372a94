/*
 * Turns button names and world points into pixels, and those into queued events. A tap or drag
 * takes two frames, down and up, while a click that finds no button takes none.
 */
#include "bot/hand.hpp"

#include "engine/inspect.hpp"

namespace velarion {

void Hand::send(InputEvent event) const {
    game_.input.push(std::move(event));
    game_.step();
}

void Hand::drag(Vec2 fromPixel, Vec2 toPixel) const {
    send(PointerEvent{PointerEvent::Kind::down, fromPixel});
    send(PointerEvent{PointerEvent::Kind::up, toPixel});
}

bool Hand::click(std::string_view handler) const {
    const auto pixel = findButton(game_.scene(), handler);
    if (pixel) tap(*pixel);
    return pixel.has_value();
}

void Hand::dragWorld(Vec2 from, Vec2 to) const {
    const CameraRig& camera = game_.scene().camera;
    drag(camera.worldToPixels(from), camera.worldToPixels(to));
}

}  // namespace velarion
