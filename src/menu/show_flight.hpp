// How the planes of the home screen and the trailer fly: from point to point, carrying nothing.
#pragma once

#include "engine/engine.hpp"

namespace velarion {

/// Turns the plane's nose towards `target`, quickly but not at once.
inline void LookAt2D(Object& plane, Vec2 target) {
    plane.turnTowards(target, 12 * deltaTime());
}

/// One frame of flight. False, with the plane left alone, if it stands on the target already.
inline bool flyTowards(Object& plane, Vec2 target, float speed) {
    if (plane.xy() == target) return false;
    plane.setPosition(moveTowards(plane.xy(), target, speed * deltaTime()));
    LookAt2D(plane, target);
    return true;
}

}  // namespace velarion
