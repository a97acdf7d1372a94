#pragma once

#include <SDL2/SDL.h>

#include <span>

#include "platform/render/picture.hpp"
#include "platform/sdl.hpp"

namespace velarion {

/// The game's window, which shows the pictures that the renderer makes.
class Window {
public:
    /// Throws when there is no display.
    Window(const char* title, const Picture& icon, bool fullscreen);

    Point sizeInPixels() const;
    Point sizeInPoints() const;
    bool minimised() const;

    /// Every event is to pass through here: some mean that the picture, or the mouse, has been lost.
    void notice(const SDL_Event& event);
    /// `changed` is where the picture differs from the last one shown.
    void show(const Picture& picture, std::span<const Rect> changed);

private:
    void upload(const Picture& picture, const Rect& part);

    sdl::QuitAtEnd<SDL_Quit> library_;
    sdl::Owned<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    Point textureSize_{};
    bool exposed_ = false;
};

}  // namespace velarion
