#pragma once

#include "engine/component.hpp"
#include "engine/draw_list.hpp"

namespace velarion {

/// Turns the units of the world, or of the screen, into pixels and collects the commands.
struct Painter {
    DrawList& list;
    Bounds window;
    Vec2 origin;
    float pixelsPerUnit;

    Vec2 toPixels(Vec2 point) const { return origin + Vec2(point.x, -point.y) * pixelsPerUnit; }
    Bounds toPixels(const Bounds& area) const {
        return Bounds::around(toPixels(area.centre()), area.size() * pixelsPerUnit);
    }
};

/// A component that shows.
class Graphic : public Component {
public:
    Colour colour = white;
    /// When set, that graphic's alpha applies to this one as well.
    Ref<Graphic> fadesWith;

    virtual void paint(const Painter& painter) const = 0;

    /// The colour as it shows, with alpha brought within 0 to 1.
    Colour shownColour() const;

private:
    void enlist(bool active) override;
};

/// Whether `a` is drawn before `b`, and so lies beneath it.
bool liesBeneath(const Component& a, const Component& b);

/// Replaces the content of `list` with the scene as it stands.
void paintScene(const Scene& scene, DrawList& list);

}  // namespace velarion
