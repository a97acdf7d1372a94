// What a player can see and reach right now, for tools and tests that play the game.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.hpp"

namespace velarion {

template <class Control>
struct Reachable {
    Control* control;
    Vec2 pixel;
};

/// The buttons, or text fields, that a press would reach, each with the pixel to press.
template <class Control>
std::vector<Reachable<Control>> reachable(const Scene& scene) {
    std::vector<Reachable<Control>> found;
    for (PointerTarget* target : scene.controls.targets()) {
        auto* control = dynamic_cast<Control*>(target);
        if (!control) continue;
        if (const auto pixel = scene.controls.reachablePixel(*control)) found.push_back({control, *pixel});
    }
    return found;
}

/// Where to press for the first reachable button that calls `handler`.
std::optional<Vec2> findButton(const Scene& scene, std::string_view handler);

/// The texts of the labels in view, markup included.
std::vector<std::string> visibleTexts(const Scene& scene);

}  // namespace velarion
