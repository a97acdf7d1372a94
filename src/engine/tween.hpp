#pragma once

#include <vector>

#include "engine/object.hpp"

namespace velarion {

/// Endless movements that belong to the scene: they go on while their object is switched off.
class Tweens {
public:
    /// Moves the object's local y from where it is to `target` and back, at constant speed.
    void pingPongLocalY(Object& object, float target, float secondsEachWay);

    void advance();

private:
    struct PingPong {
        Ref<Object> object;
        float from;
        float to;
        float secondsEachWay;
        double startedAt;
    };

    std::vector<PingPong> running_;
};

}  // namespace velarion
