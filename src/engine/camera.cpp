/*
 * Chooses which virtual camera the scene is seen through and glides between them, and converts
 * between world, UI and pixel positions. Active cameras enlist with the rig; each advance() takes
 * the best one's frame and blends towards it.
 */
#include "engine/camera.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace velarion {

void VirtualCamera::setPriority(int priority) {
    // Just a rise earns a new stamp, so among equal priorities the camera raised last wins.
    if (priority > priority_) raisedAt_ = ++scene().camera.raises_;
    priority_ = priority;
}

void VirtualCamera::enlist(bool active) {
    scene().camera.shots_.setMember(*this, active);
}

View VirtualCamera::frame() {
    // Moving the object keeps the shot in place should its target be destroyed.
    if (follow) object().setPosition(follow->xy() + followOffset);
    return {object().xy(), height_};
}

void setShotPriority(std::string_view tag, int priority) {
    engine().scene().tagged(tag).get<VirtualCamera>().setPriority(priority);
}

float CameraRig::uiUnitsPerWorldUnit() const {
    return Viewport::sheet.y / view_.height;
}

Vec2 CameraRig::worldToPixels(Vec2 world) const {
    return engine().viewport.uiToPixels(worldToUi(world));
}

Vec2 CameraRig::pixelsToWorld(Vec2 pixel) const {
    return uiToWorld(engine().viewport.pixelsToUi(pixel));
}

Bounds CameraRig::pixelBounds(const Object& object) const {
    const Viewport& viewport = engine().viewport;
    Bounds ui = object.bounds();
    // Objects on the screen already have their bounds in UI units; others go through the camera
    // first.
    if (!object.onScreen()) ui = Bounds::around(worldToUi(ui.centre()), ui.size() * uiUnitsPerWorldUnit());
    return Bounds::around(viewport.uiToPixels(ui.centre()), ui.size() * viewport.pixelsPerUiUnit());
}

void CameraRig::advance() {
    if (shots_.items().empty()) return;
    VirtualCamera& best = **std::ranges::max_element(shots_.items(), {}, [](const VirtualCamera* shot) {
        return std::pair(shot->priority_, shot->raisedAt_);
    });
    if (!live_.is(best)) {
        // The first shot appears at once. Later ones start from the view as it stands, so a switch
        // in mid-blend does not jump.
        progress_ = live_ ? 0 : 1;
        blendFrom_ = view_;
        live_ = best;
    }

    view_ = best.frame();
    progress_ = std::min(1.0f, progress_ + Clock::unscaledDeltaTime() / blendSeconds);
    if (!blending()) return;
    // Starts and ends gently: a quarter of the time covers about 0.16 of the way, and half the
    // time covers half.
    const float eased = progress_ * progress_ * (3 - 2 * progress_);
    view_ = {blendFrom_.centre + (view_.centre - blendFrom_.centre) * eased,
             std::lerp(blendFrom_.height, view_.height, eased)};
}

}  // namespace velarion
