/*
 * Reduces mouse and touch to a single pointer and passes it on with keys and text as the game's
 * input. Whichever of button or finger goes down first holds the pointer, and the other is ignored
 * until it is released. Positions leave here in pixels, so setWindowSize() must be kept up to
 * date.
 */
#include "platform/event_translator.hpp"

#include <glm/common.hpp>

namespace velarion {
namespace {

using enum PointerEvent::Kind;

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_F9: return Key::f9;
        default: break;
    }
    // SDL's letter codes are lower case and the game's are upper case: SDLK_c is 2 past SDLK_a,
    // which gives 'C'.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>('A' + (code - SDLK_a));
    return std::nullopt;
}

}  // namespace

void EventTranslator::setWindowSize(Vec2 points, Vec2 pixels) {
    // At least 1, because mouse() divides by it.
    points_ = glm::max(points, 1.0f);
    pixels_ = pixels;
}

void EventTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(move, event.motion.which, {event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? down : up, event.button.which,
                         {event.button.x, event.button.y});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return touch(event.tfinger);
        case SDL_KEYDOWN: return key(event.key);
        case SDL_TEXTINPUT: return input_.push(TextEvent{event.text.text});
        case SDL_WINDOWEVENT: return window(event.window);
        default: return;
    }
}

void EventTranslator::mouse(PointerEvent::Kind kind, Uint32 device, Vec2 point) {
    // SDL also reports touches as mouse events; without this check a tap would count twice.
    if (device == SDL_TOUCH_MOUSEID || finger_) return;
    if (kind != move) mouseHeld_ = kind == down;
    // In a window 800 points and 1600 pixels wide, x = 100 becomes 200.
    input_.push(PointerEvent{kind, point * (pixels_ / points_)});
}

void EventTranslator::touch(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID || mouseHeld_) return;
    const Finger finger{event.touchId, event.fingerId};
    if (event.type == SDL_FINGERDOWN && !finger_) finger_ = finger;
    // Also true when no finger is tracked, so moves and lifts of further fingers are dropped.
    if (finger_ != finger) return;

    const PointerEvent::Kind kind = event.type == SDL_FINGERDOWN ? down
                                    : event.type == SDL_FINGERUP ? up
                                                                 : move;
    // SDL gives touches as fractions of the window: 0.5 of 1600 pixels is 800.
    input_.push(PointerEvent{kind, Vec2(event.x, event.y) * pixels_});
    // A lifted finger hovers nowhere, unlike a mouse; leaving also frees the pointer for the next
    // finger.
    if (kind == up) leave();
}

void EventTranslator::key(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyFor(event.keysym.sym);
    // Holding a key counts as one press, except that backspace goes on deleting.
    if (key && (!event.repeat || key == Key::backspace)) input_.push(*key);
}

void EventTranslator::window(const SDL_WindowEvent& event) {
    // Crossing the window's edge does not break off a press under way, but losing focus does.
    const bool mouseWandersOff = event.event == SDL_WINDOWEVENT_LEAVE && !mouseHeld_ && !finger_;
    if (mouseWandersOff || event.event == SDL_WINDOWEVENT_FOCUS_LOST) leave();
}

// A finger still down afterwards is ignored until it touches anew, since its moves match no
// tracked finger.
void EventTranslator::leave() {
    finger_.reset();
    mouseHeld_ = false;
    input_.push(PointerEvent{PointerEvent::Kind::leave});
}

}  // namespace velarion
