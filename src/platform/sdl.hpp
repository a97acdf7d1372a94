// Ownership and error checking for SDL's C interfaces.
#pragma once

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_surface.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace velarion::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Throws "cannot ACTION: " and SDL's reason.
[[noreturn]] inline void fail(std::string_view action) {
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

/// Calls a library's clean-up function on going out of scope.
template <auto quit>
struct QuitAtEnd {
    QuitAtEnd() = default;
    QuitAtEnd(const QuitAtEnd&) = delete;
    QuitAtEnd& operator=(const QuitAtEnd&) = delete;
    ~QuitAtEnd() { quit(); }
};

}  // namespace velarion::sdl
