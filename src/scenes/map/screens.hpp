// What lies over a map: the controls round the edges, and the three screens that hold play.
#pragma once

#include "scenes/map/managers.hpp"

namespace velarion {

void addControls(Scene& scene, const MapManagers& managers);

void addGameOverScreen(Scene& scene, const MapManagers& managers);
void addOfferScreen(Scene& scene, addRewards& offers);
void addQuitMenu(Scene& scene, gameSceneManager& leaving);

}  // namespace velarion
