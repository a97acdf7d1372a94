// Decides which control, if any, the pointer and the keyboard are talking to.
#pragma once

#include <cstdint>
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
    /// Hands this frame's pointer input to the controls. The second half of a double click goes where the
    /// first went or nowhere, never to what has come to lie there since.
    void dispatch();

    /// The topmost target at that pixel, or null.
    PointerTarget* targetAt(Vec2 pixel) const;
    /// A pixel at or near the middle of the target, if a press there would reach it now.
    std::optional<Vec2> reachablePixel(const PointerTarget& target) const;
    std::span<PointerTarget* const> targets() const { return targets_.items(); }

    bool hovered(const PointerTarget& target) const { return hovered_.is(target); }
    bool held(const PointerTarget& target) const { return held_.is(target); }

    /// Typing goes to the target pressed last, unless a control asks for it.
    Ref<PointerTarget> focus;

private:
    friend class PointerTarget;

    struct Press {
        Vec2 pixel;
        /// The target's id; 0 for the world.
        int receiver;
        /// Of the press, and then of its release.
        std::int64_t frame;
    };

    void hover(PointerTarget* target);
    void press(Vec2 pixel, PointerTarget* target);
    bool isStraySecondClick(Vec2 pixel, const PointerTarget* target) const;

    Roster<PointerTarget> targets_;
    Ref<PointerTarget> hovered_;
    Ref<PointerTarget> held_;
    std::optional<Press> lastPress_;
};

}  // namespace velarion
