/*
 * Turns a shape into the art of its airport or good, and builds a plane from two pictures, so that
 * callers need no file names.
 */
#include "scenes/map/looks.hpp"

#include "scenes/widgets.hpp"

namespace velarion::looks {
namespace {

// Indexed by `Shape`, so the order has to match that enum. Both the airport and the good art use
// these names.
constexpr PerShape<const char*> artNames{
    {"circle", "square", "triangle", "hexagon", "rhombus", "quarter", "semicircle", "cross"}};

}  // namespace

Sprite airport(Shape shape) {
    return Sprite::art(std::string("shapes/airport-") + artNames[shape]);
}

Image& addGood(Object& object, Shape shape) {
    object.size = Vec2(goodSize);
    return object.add<Image>(Sprite::art(std::string("shapes/good-") + artNames[shape]));
}

// The rim is added before the body, and just the body takes the colour.
Image& addPlane(Object& object, Colour colour, float size) {
    widgets::picture(object, "plane-outline", {}, Vec2(size));
    return widgets::picture(object, "plane", {}, Vec2(size), colour);
}

}  // namespace velarion::looks
