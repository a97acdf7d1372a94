#pragma once

#include "engine/scene.hpp"
#include "menu/menu_settings.hpp"
#include "services/service_settings.hpp"

namespace velarion {

/// The scene the game starts in: ten screens side by side, and the panels that open over them.
void buildMenuScene(Scene& scene, const MenuSettings& settings, const ServiceSettings& services);

}  // namespace velarion
