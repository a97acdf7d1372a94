/*
 * Keeps a list of back-and-forth movements and sets each object's local y once per advance,
 * dropping those whose object is gone.
 */
#include "engine/tween.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace velarion {

void Tweens::pingPongLocalY(Object& object, float target, float secondsEachWay) {
    running_.push_back({object, object.localPosition.y, target, secondsEachWay, engine().clock.sinceStart()});
}

void Tweens::advance() {
    std::erase_if(running_, [](const PingPong& tween) { return !tween.object; });
    for (const PingPong& tween : running_) {
        const auto elapsed = static_cast<float>(engine().clock.sinceStart() - tween.startedAt);
        // Working from the total time avoids drift: 1.2 s at 0.8 s each way gives 1.5, halfway
        // back.
        tween.object->localPosition.y =
            std::lerp(tween.from, tween.to, pingPong(elapsed / tween.secondsEachWay, 1));
    }
}

}  // namespace velarion
