#pragma once

#include <SDL2/SDL_video.h>

namespace velarion {

/// Has SDL take the left button for released, if it is down. On X11 a window that is put away in mid-drag
/// never hears of the release, and SDL then drops the next press as nothing new.
void releaseMouseButton(SDL_Window& window);

}  // namespace velarion
