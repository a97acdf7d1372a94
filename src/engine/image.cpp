/*
 * Turns images and scenery into draw commands in pixels. An image with nothing to show, or well
 * outside the window, adds none; otherwise it becomes turned art, a partial disc, or a box with
 * optional shadow and rim beneath it.
 */
#include "engine/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object.hpp"

namespace velarion {
namespace {

constexpr Colour shadowColour = Colour::hex(0x25324a).withAlpha(0.16f);

Bounds grown(const Bounds& area, float margin) {
    return {area.min - margin, area.max + margin};
}

}  // namespace

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::paint(const Painter& painter) const {
    if (sprite.kind == Sprite::Kind::none || fillAmount_ == 0) return;
    const Bounds area = painter.toPixels(object().bounds());
    // The margin leaves room for turned corners, rims and shadows.
    if (!grown(area, std::max(area.size().x, area.size().y) / 2).overlaps(painter.window)) return;

    if (sprite.kind == Sprite::Kind::art) {
        const Quat rotation = object().rotation();
        // For a turn about z, the quaternion's z and w are the sine and cosine of half the angle.
        // A quarter turn has z = w, so atan2 gives 45 degrees, doubled to 90.
        const float degrees = 2 * std::atan2(rotation.z, rotation.w) * degreesPerRadian;
        painter.list.commands.emplace_back(draw::Art{sprite.name, area, degrees, shownColour()});
    } else if (fillAmount_ < 1) {
        // The radius is half the width, so the area should be square. Corner radius, rim and
        // elevation play no part here.
        painter.list.commands.emplace_back(
            draw::Pie{area.centre(), area.size().x / 2, fillAmount_, sprite.fill * shownColour()});
    } else {
        paintBox(painter, area);
    }
}

void Image::paintBox(const Painter& painter, const Bounds& area) const {
    auto& commands = painter.list.commands;
    const float unit = painter.pixelsPerUnit * object().scale().x;
    // The cap turns a pill's infinite radius into a real one: an area of 80 by 30 pixels gets 15.
    const float radius = std::min({sprite.radius * unit, area.size().x / 2, area.size().y / 2});
    const Colour shown = shownColour();
    // Shadow and rim take only the image's alpha, so they fade along with it but are not tinted.
    const Colour fading = white.withAlpha(shown.a);
    const float rim = rimWidth * unit;
    const Bounds outer = grown(area, rim);

    if (elevation > 0) {
        // Pixel y grows downwards, so a positive offset drops the shadow. It is added first
        // because later commands cover earlier ones.
        const Vec2 fall{0, elevation * unit};
        commands.emplace_back(draw::Box{
            {outer.min + fall, outer.max + fall}, radius + rim, shadowColour * fading, elevation * unit});
    }
    if (rim > 0) commands.emplace_back(draw::Box{outer, radius + rim, rimColour * fading});
    commands.emplace_back(draw::Box{area, radius, sprite.fill * shown});
}

void Backdrop::paint(const Painter& painter) const {
    painter.list.commands.emplace_back(draw::Backdrop{scenery_, painter.origin, painter.pixelsPerUnit});
}

}  // namespace velarion
