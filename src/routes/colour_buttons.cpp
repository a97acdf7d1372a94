/*
 * Keeps the size and tint of the buttons and the active drawer in line with selected_ and the
 * unlocked flags. Button presses go through select, which turns down locked colours before it
 * calls show.
 */
#include "routes/colour_buttons.hpp"

#include "engine/object.hpp"
#include "world/tunables.hpp"

namespace velarion {

void ButtonManager::show(std::optional<RouteColour> choice) {
    selected_ = choice;
    for (const RouteColour colour : allRouteColours) {
        holders[colour]->setActive(colour == choice);
        buttons[colour]->object().size = Vec2(colour == choice ? stlacenyBtn : btnWandH);
    }
}

void ButtonManager::update() {
    constexpr Colour locked{0.5f, 0.5f, 0.5f};
    const auto& unlocked = object().get<statsHolder>().aktivovanaTrat;
    for (const RouteColour colour : allRouteColours) {
        const RouteInfo& info = routeInfo[colour];
        if (info.unlockSlot) buttons[colour]->colour = unlocked[*info.unlockSlot] ? info.buttonTint : locked;
    }
}

void ButtonManager::select(RouteColour colour) {
    const auto slot = routeInfo[colour].unlockSlot;
    if (!slot || !object().get<statsHolder>().aktivovanaTrat[*slot]) return;
    show(colour);
    // onSelected must be set before a colour is picked, since calling an empty std::function
    // throws.
    onSelected();
}

}  // namespace velarion
