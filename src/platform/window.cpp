/*
 * Puts finished pictures on the screen through a streaming texture that is kept between frames.
 * The constructor starts SDL's video, then makes a hidden window and its renderer, and shows the
 * window last. show() uploads just the changed parts, and draws nothing when neither the picture
 * nor the window has changed. notice() tells it about the window: it drops a lost texture and sets
 * exposed_.
 */
#include "platform/window.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/viewport.hpp"
#include "platform/mouse_release.hpp"

namespace velarion {
namespace {

constexpr Point smallestWindow{640, 360};

void startVideo() {
    // Left to itself, SDL settles for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The hints come before SDL_Init, which picks the video driver. This one keeps touches from
    // arriving a second time as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A drag goes on reporting the mouse outside the window while a button is held.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) sdl::fail("open a display (is DISPLAY or WAYLAND_DISPLAY set?)");
}

/// The size the game is laid out for, or as much of it as the screen has room for.
Point firstSize() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return Viewport::sheet;
    // The lower bound is applied last, so a screen with 600 points of usable width still gives a
    // window 640 wide.
    return glm::max(glm::min(Point(Viewport::sheet), Point(room.w, room.h)), smallestWindow);
}

/// Without one, OpenGL is emulated, which is slower to start and to run than SDL's software renderer.
bool hasGraphicsCard() {
    // With an error code to fill, exists() answers false on failure where it would otherwise
    // throw.
    std::error_code unknown;
    return std::filesystem::exists("/dev/dri", unknown) || std::filesystem::exists("/dev/nvidiactl", unknown);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    // Only X11 can show a picture without OpenGL.
    const bool x11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    // A render driver named in the hint is tried even without a card. When this renderer cannot be
    // made, the software one below is the fallback.
    if (!x11 || hasGraphicsCard() || SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        if (auto* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return renderer;
    }
    // Otherwise SDL may use OpenGL to bring the software renderer's window surface to the screen.
    if (x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Window(const char* title, const Picture& icon, bool fullscreen) {
    startVideo();
    const Point size = firstSize();
    // Hidden until the minimum size and the icon are set.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window_) sdl::fail("open a window");

    renderer_.reset(createRenderer(window_.get()));
    if (!renderer_) sdl::fail("draw in the window");

    SDL_SetWindowMinimumSize(window_.get(), smallestWindow.x, smallestWindow.y);
    // SDL makes its own copy of the icon, so the temporary surface may go at the end of the
    // statement.
    SDL_SetWindowIcon(window_.get(), icon.toSurface().get());
    SDL_ShowWindow(window_.get());
}

Point Window::sizeInPixels() const {
    Point size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    // Neither side is ever below 1, even when SDL reports 0.
    return glm::max(size, 1);
}

Point Window::sizeInPoints() const {
    Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::notice(const SDL_Event& event) {
    // Without a texture, the next show() makes a new one and uploads the whole picture.
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) texture_.reset();
    if (event.type != SDL_WINDOWEVENT) return;
    // Any window event forces one redraw, even if the picture stays the same.
    exposed_ = true;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseMouseButton(*window_);
}

void Window::show(const Picture& picture, std::span<const Rect> changed) {
    // A new texture has no earlier contents to build on, so `changed` is ignored here.
    if (!texture_ || textureSize_ != picture.size()) {
        textureSize_ = picture.size();
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         textureSize_.x, textureSize_.y));
        if (!texture_) sdl::fail("draw in the window");
        upload(picture, picture.rect());
    } else if (changed.empty() && !exposed_) {
        return;
    } else {
        // When the window was merely exposed, `changed` is empty and the texture is presented
        // again as it is.
        for (const Rect& part : changed) upload(picture, part);
    }
    exposed_ = false;
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

void Window::upload(const Picture& picture, const Rect& part) {
    // The pointer is to the part's first pixel, but the row length is the whole picture's, so that
    // SDL steps from row to row correctly. The part has to lie inside the picture.
    const SDL_Rect place{part.min.x, part.min.y, part.size().x, part.size().y};
    SDL_UpdateTexture(texture_.get(), &place, &picture.at(place.x, place.y), picture.bytesPerRow());
}

}  // namespace velarion
