/*
 * Reports what a scene offers from outside: the pixel at which a handler's button can be reached,
 * and the texts of its visible labels.
 */
#include "engine/inspect.hpp"

#include <algorithm>

#include "engine/button.hpp"
#include "engine/label.hpp"

namespace velarion {

std::optional<Vec2> findButton(const Scene& scene, std::string_view handler) {
    // The first match wins; a button that reachable leaves out counts as not found.
    for (const auto& [button, pixel] : reachable<Button>(scene)) {
        if (std::ranges::count(button->onClick.names(), handler) > 0) return pixel;
    }
    return std::nullopt;
}

std::vector<std::string> visibleTexts(const Scene& scene) {
    std::vector<std::string> texts;
    for (const Graphic* graphic : scene.graphics.items()) {
        const auto* label = dynamic_cast<const Label*>(graphic);
        // Texts come in roster order, not drawing order.
        if (label && label->visible()) texts.push_back(label->text());
    }
    return texts;
}

}  // namespace velarion
