#pragma once

#include "bot/hand.hpp"

namespace velarion {

/// Presses, drags, keys and text at random, with a liking for buttons and airports. Every so often it
/// jumps to another scene, reshapes the window or uses the cheat tool.
class Monkey {
public:
    Monkey(Engine& game, std::uint64_t seed) : game_(game), hand_(game), random_(seed) {}

    void play(std::int64_t frames);

private:
    void doSomething();
    void changeSurroundings();
    Vec2 somePixel();
    Vec2 someMapPixel();

    template <class Range>
    auto oneOf(const Range& range) {
        return range[static_cast<std::size_t>(random_.integer(0, static_cast<int>(std::size(range))))];
    }

    Engine& game_;
    Hand hand_;
    Random random_;
};

}  // namespace velarion
