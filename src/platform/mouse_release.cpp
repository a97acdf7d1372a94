#include "platform/mouse_release.hpp"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_syswm.h>

namespace velarion {

void releaseMouseButton(SDL_Window& window) {
    if ((SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) return;
    SDL_SysWMinfo native{};
    SDL_VERSION(&native.version);
    if (!SDL_GetWindowWMInfo(&window, &native) || native.subsystem != SDL_SYSWM_X11) return;

    // SDL has no call for this, so the window is sent the event that it would have got.
    XEvent release{};
    release.xbutton.type = ButtonRelease;
    release.xbutton.window = native.info.x11.window;
    release.xbutton.button = Button1;
    XSendEvent(native.info.x11.display, native.info.x11.window, False, NoEventMask, &release);
    XFlush(native.info.x11.display);
}

}  // namespace velarion
