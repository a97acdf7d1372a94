#pragma once

#include <algorithm>

#include "engine/math.hpp"

namespace velarion {

/// The window as the game sees it. Pixels count from the top left. UI units count from the centre with
/// y up, and a 1280 x 720 sheet of them always fits: other window shapes show more, never less.
struct Viewport {
    static constexpr Vec2 sheet{1280, 720};

    Vec2 pixels = sheet;

    float pixelsPerUiUnit() const { return std::min(pixels.x / sheet.x, pixels.y / sheet.y); }
    Vec2 uiSize() const { return pixels / pixelsPerUiUnit(); }

    Vec2 uiToPixels(Vec2 ui) const { return pixels * 0.5f + Vec2(ui.x, -ui.y) * pixelsPerUiUnit(); }
    Vec2 pixelsToUi(Vec2 pixel) const {
        const Vec2 fromCentre = (pixel - pixels * 0.5f) / pixelsPerUiUnit();
        return {fromCentre.x, -fromCentre.y};
    }
};

}  // namespace velarion
