// Decides which control, if any, the pointer and the keyboard are talking to.
#pragma once

#include <optional>

#include "engine/component.hpp"
#include "engine/input.hpp"
#include "engine/roster.hpp"

namespace velarion {

/// Takes the presses on its object's rectangle, so that nothing beneath it, control or world, sees
/// them. On its own it is the blocking part of an overlay or a panel.
class PointerTarget : public Component {
public:
    bool catchesPointer = true;

    /// Where it answers, in pixels.
    virtual Bounds pixelArea() const;

protected:
    virtual void pointerEntered() {}
    virtual void pointerLeft() {}
    /// Pressed and released without leaving it in the end.
    virtual void clicked() {}

private:
    friend class PointerRouter;

    void enlist(bool active) override;
};

class PointerRouter {
public:
    /// Hands this frame's pointer input to the controls.
    void dispatch();

    /// The topmost target at that pixel, or null.
    PointerTarget* targetAt(Vec2 pixel) const;
    /// The middle of the target, if a press there would reach it now.
    std::optional<Vec2> reachablePixel(const PointerTarget& target) const;
    std::span<PointerTarget* const> targets() const { return targets_.items(); }

    bool hovered(const PointerTarget& target) const { return hovered_.is(target); }
    bool held(const PointerTarget& target) const { return held_.is(target); }

    /// Typing goes to the target pressed last, unless a control asks for it.
    Ref<PointerTarget> focus;

private:
    friend class PointerTarget;

    void hover(PointerTarget* target);

    Roster<PointerTarget> targets_;
    Ref<PointerTarget> hovered_;
    Ref<PointerTarget> held_;
};

}  // namespace velarion
