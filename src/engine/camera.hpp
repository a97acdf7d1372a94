// The main camera, and the virtual cameras (shots) that compete by priority to steer it.
#pragma once

#include "engine/object.hpp"
#include "engine/roster.hpp"

namespace velarion {

/// What the camera sees: `height` world units from top to bottom of a 16:9 window.
struct View {
    Vec2 centre{};
    float height = 20;

    bool operator==(const View&) const = default;
};

/// A shot, centred on its object or on the object it follows.
class VirtualCamera : public Component {
public:
    VirtualCamera(int priority, float height) : priority_(priority), height_(height) {}

    int priority() const { return priority_; }
    void setPriority(int priority);

    /// A flat world is always looked at head-on, so following a target is also looking at it.
    Ref<Object> follow;
    Vec2 followOffset{};

private:
    friend class CameraRig;

    void enlist(bool active) override;
    View frame();

    int priority_;
    int raisedAt_ = 0;
    float height_;
};

/// Sets the priority of the shot whose object bears `tag`.
void setShotPriority(std::string_view tag, int priority);

/// Shows the shot of highest priority, the most recently raised on a tie, and eases from one to the next.
class CameraRig {
public:
    /// In real time: a blend finishes even while play stands still.
    float blendSeconds = 1;

    const View& view() const { return view_; }
    /// Null in a scene without shots.
    VirtualCamera* live() const { return live_.get(); }
    bool blending() const { return progress_ < 1; }

    float uiUnitsPerWorldUnit() const;
    Vec2 worldToUi(Vec2 world) const { return (world - view_.centre) * uiUnitsPerWorldUnit(); }
    Vec2 uiToWorld(Vec2 ui) const { return view_.centre + ui / uiUnitsPerWorldUnit(); }
    Vec2 worldToPixels(Vec2 world) const;
    Vec2 pixelsToWorld(Vec2 pixel) const;
    /// Where the object shows, whether it lies in the world or on the screen.
    Bounds pixelBounds(const Object& object) const;

    void advance();

private:
    friend class VirtualCamera;

    Roster<VirtualCamera> shots_;
    Ref<VirtualCamera> live_;
    int raises_ = 0;
    View view_;
    View blendFrom_;
    float progress_ = 1;
};

}  // namespace velarion
