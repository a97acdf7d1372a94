// Pictures, in the world or in the user interface.
#pragma once

#include <limits>
#include <string>

#include "engine/graphic.hpp"

namespace velarion {

/// What an image shows. The default shows nothing.
struct Sprite {
    enum class Kind { none, art, box };

    /// An SVG asset, named without "art/" and ".svg".
    static Sprite art(std::string name) { return {.kind = Kind::art, .name = std::move(name)}; }
    /// A rounded rectangle in a colour of its own, which the image's colour multiplies.
    static Sprite box(float radius, Colour fill = white) {
        return {.kind = Kind::box, .radius = radius, .fill = fill};
    }
    /// Fully rounded: a pill, or a disc in a square.
    static Sprite pill(Colour fill = white) { return box(std::numeric_limits<float>::infinity(), fill); }

    Kind kind = Kind::none;
    std::string name{};
    float radius = 0;
    Colour fill = white;

    bool operator==(const Sprite&) const = default;
};

/// Fills its object's rectangle with a sprite, tinted by `colour`. Art turns with the object.
class Image : public Graphic {
public:
    explicit Image(Sprite shown = {}, Colour tint = white) : sprite(std::move(shown)) { colour = tint; }

    Sprite sprite;

    // For boxes, in the object's units:

    /// A border just outside the rectangle.
    float rimWidth = 0;
    Colour rimColour = white;
    /// How far a soft shadow falls below it.
    float elevation = 0;

    float fillAmount() const { return fillAmount_; }
    /// Below 1, a disc shows only that much of itself, like a clock face. Kept within 0 to 1.
    void setFillAmount(float amount);

    void paint(const Painter& painter) const override;

private:
    void paintBox(const Painter& painter, const Bounds& area) const;

    float fillAmount_ = 1;
};

/// Shows scenery behind a world.
class Backdrop : public Graphic {
public:
    explicit Backdrop(std::shared_ptr<const Scenery> scenery) : scenery_(std::move(scenery)) {}

    void paint(const Painter& painter) const override;

private:
    std::shared_ptr<const Scenery> scenery_;
};

}  // namespace velarion
