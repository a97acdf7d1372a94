// Lines through points given in world units, whatever their object's own place, unless said otherwise.
#pragma once

#include <deque>
#include <vector>

#include "engine/graphic.hpp"

namespace velarion {

/// A line of even width, always with round corners and ends.
class Line : public Graphic {
public:
    Line(float lineWidth, Colour lineColour) : width(lineWidth) { colour = lineColour; }

    std::vector<Vec2> points;
    float width;
    /// Points and width are in the object's own units instead, and move with it.
    bool local = false;

    void paint(const Painter& painter) const override;
};

/// A streak that follows its object, narrowing and fading towards where it was `seconds` ago.
class Trail : public Graphic {
public:
    Trail(float width, float seconds, Colour headColour) : width_(width), seconds_(seconds) {
        colour = headColour;
    }

    float widthMultiplier = 1;

    void paint(const Painter& painter) const override;

private:
    struct Mark {
        Vec2 at;
        double time;
    };

    void update() override;

    float width_;
    float seconds_;
    std::deque<Mark> marks_;
};

}  // namespace velarion
