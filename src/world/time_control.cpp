/*
 * Both buttons end in one setter, which hands PlayHolds a time scale and timeSystem a frame count
 * together, so scale 2 goes with half the normal count.
 */
#include "world/time_control.hpp"

#include "world/calendar.hpp"
#include "world/play_holds.hpp"
#include "world/tags.hpp"

namespace velarion {

void TImeControllSCRIPT::Pause() {
    setPace(engine().clock.timeScale == 0 ? 1 : 0, timeSystem::normalFramesPerStep);
}

void TImeControllSCRIPT::SpeedUp() {
    // A paused game has scale 0 and so takes the else branch, which resumes it.
    if (engine().clock.timeScale == 1) {
        setPace(2, timeSystem::normalFramesPerStep / 2);
    } else {
        setPace(1, timeSystem::normalFramesPerStep);
    }
}

void TImeControllSCRIPT::setPace(float timeScale, int framesPerStep) {
    const Object& manager = scene().tagged(tag::realManager);
    manager.get<PlayHolds>().setTimeScale(timeScale);
    manager.get<timeSystem>().jednaCelaMin = framesPerStep;
}

}  // namespace velarion
