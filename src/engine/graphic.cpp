/*
 * Collects a scene's graphics into a draw list, back to front. Two painters share the list and
 * window but differ in origin and scale, one for objects on the screen and one for those in the
 * world.
 */
#include "engine/graphic.hpp"

#include <algorithm>
#include <tuple>

#include "engine/engine.hpp"

namespace velarion {
namespace {

auto depthOf(const Component& component) {
    // Compared from left to right: false sorts before true, so the world lies beneath the screen
    // whatever the layers; then the lower layer, then the lower id.
    return std::tuple(component.object().onScreen(), component.object().layer(), component.id());
}

}  // namespace

Colour Graphic::shownColour() const {
    // Follows the whole fadesWith chain, multiplying alphas: 0.5 fading with 0.5 shows at 0.25.
    // The chain must not loop, or this never returns.
    return colour.withAlpha(std::clamp(colour.a, 0.0f, 1.0f) * (fadesWith ? fadesWith->shownColour().a : 1));
}

void Graphic::enlist(bool active) {
    scene().graphics.setMember(*this, active);
}

bool liesBeneath(const Component& a, const Component& b) {
    return depthOf(a) < depthOf(b);
}

void paintScene(const Scene& scene, DrawList& list) {
    list.background = scene.background;
    list.cameraMoving = scene.camera.blending();
    list.commands.clear();

    const Viewport& viewport = engine().viewport;
    const Bounds window{{}, viewport.pixels};
    const Painter screen{list, window, viewport.uiToPixels({}), viewport.pixelsPerUiUnit()};
    const Painter world{list, window, scene.camera.worldToPixels({}),
                        screen.pixelsPerUnit * scene.camera.uiUnitsPerWorldUnit()};

    // Sorts a copy, because the roster is const here and keeps its own order.
    std::vector<const Graphic*> graphics(scene.graphics.items().begin(), scene.graphics.items().end());
    std::ranges::sort(graphics, [](const Graphic* a, const Graphic* b) { return liesBeneath(*a, *b); });
    for (const Graphic* graphic : graphics) {
        if (graphic->shownColour().a > 0) graphic->paint(graphic->object().onScreen() ? screen : world);
    }
}

}  // namespace velarion
