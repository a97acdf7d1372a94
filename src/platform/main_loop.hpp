#pragma once

#include "engine/engine.hpp"
#include "platform/renderer.hpp"
#include "platform/window.hpp"

namespace velarion {

/// Feeds, steps and shows the game until it quits or its window is closed, sleeping between frames.
void runMainLoop(Engine& game, Renderer& renderer, Window& window);

}  // namespace velarion
