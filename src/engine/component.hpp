#pragma once

#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace velarion {

class Object;
class Scene;

/// One piece of an object's behaviour or looks, added with `Object::add`. Its steps run in creation
/// order, only while the object is active in the scene, and never from inside another step: whoever
/// adds a component can fill its fields before the first of them.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Scene& scene() const;
    int id() const { return id_; }

    /// Runs the routine to its first wait. It ends early if the object is switched off or destroyed.
    void startRoutine(Routine routine);

protected:
    /// Once, before the `start` of any component that became active along with this one.
    virtual void awake() {}
    /// Each time the object becomes active.
    virtual void onEnable() {}
    /// Once, before the first `update`.
    virtual void start() {}
    /// Every frame, also while the time scale is 0. A component that keeps this default drops out of
    /// the frame loop, so the many that only hold data cost nothing.
    virtual void update() { hasUpdate_ = false; }
    /// At the end of the frame in which the object was destroyed; not when the whole scene goes.
    virtual void onDestroy() {}

    /// Called at once when the object becomes active or stops being so; for the scene's rosters.
    virtual void enlist(bool /*active*/) {}

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    int id_ = 0;
    bool awake_ = false;
    bool started_ = false;
    bool hasUpdate_ = true;
};

}  // namespace velarion
