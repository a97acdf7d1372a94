// What lies over what in a map scene, from the back.
#pragma once

namespace velarion::layer {

enum World {
    scenery,
    carrier,
    tracks,
    countdown,
    airports,
    endMarkers,
    goods,
    shadows,
    planes,
    storms,
    pointers
};

enum Screen { hints, controls, gameOver, offer, backArrow, quitMenu };

}  // namespace velarion::layer
