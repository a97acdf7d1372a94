#pragma once

#include <bitset>
#include <optional>

#include "engine/engine.hpp"

namespace velarion {

/// The one way in which a map changes the time scale. Several things can stop play at once, and it
/// stays stopped until each of them has been dealt with.
class PlayHolds : public Component {
public:
    enum class Reason { gameOver, offer, quitMenu };

    void hold(Reason reason) {
        held_.set(static_cast<std::size_t>(reason));
        engine().clock.timeScale = 0;
    }

    /// Holds play for a game over after that much scaled time, unless the game over is released first.
    void freezeIn(float seconds) { secondsToFreeze_ = seconds; }

    /// Resumes at normal speed, unless something else holds play.
    void release(Reason reason) {
        if (reason == Reason::gameOver) secondsToFreeze_.reset();
        held_.reset(static_cast<std::size_t>(reason));
        setTimeScale(1);
    }

    /// Does nothing while play is held.
    void setTimeScale(float scale) const {
        if (held_.none()) engine().clock.timeScale = scale;
    }

private:
    void update() override {
        if (secondsToFreeze_ && (*secondsToFreeze_ -= deltaTime()) <= 0) hold(Reason::gameOver);
    }

    std::bitset<3> held_;
    std::optional<float> secondsToFreeze_;
};

}  // namespace velarion
