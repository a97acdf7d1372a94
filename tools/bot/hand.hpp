#pragma once

#include <string_view>

#include "engine/engine.hpp"

namespace velarion {

/// Plays the game through its input queue alone, stepping it once for each event.
class Hand {
public:
    explicit Hand(Engine& game) : game_(game) {}

    void send(InputEvent event) const;
    void tap(Vec2 pixel) const { drag(pixel, pixel); }
    void drag(Vec2 fromPixel, Vec2 toPixel) const;
    /// Taps the button that calls `handler`; false when none can be reached.
    bool click(std::string_view handler) const;

    void tapWorld(Vec2 point) const { dragWorld(point, point); }
    void dragWorld(Vec2 from, Vec2 to) const;

private:
    Engine& game_;
};

}  // namespace velarion
