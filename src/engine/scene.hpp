#pragma once

#include <functional>
#include <list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/colour.hpp"
#include "engine/object.hpp"
#include "engine/pointer_router.hpp"
#include "engine/roster.hpp"
#include "engine/tween.hpp"

namespace velarion {

class Graphic;

/// Builds one object, with its children and components, at the top level of the scene.
using Template = std::function<Object&(Scene&)>;

/// Owns the objects of one screenful of game and steps their components.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    Object& create(std::string name, Vec2 at = {});
    /// An object that lies on the screen, as all its descendants will.
    Object& createOnScreen(std::string name);
    Object& instantiate(const Template& source, Vec3 at);

    // Searches see active objects only and answer in creation order.

    /// Valid until an object with that tag appears or goes.
    std::span<Object* const> allTagged(std::string_view tag) const;
    Object* findTagged(std::string_view tag) const;
    /// These two throw MissingReference when there is no such object.
    Object& tagged(std::string_view tag) const;
    Object& named(std::string_view name);

    /// One frame: controls, components, routines, tweens, destruction, camera.
    void step();

    Colour background = white;
    CameraRig camera;
    Probes probes;
    PointerRouter controls;
    Tweens tweens;
    Roster<Graphic> graphics;

private:
    friend class Component;
    friend class Object;

    struct RunningRoutine {
        Routine routine;
        Ref<Object> owner;
        int ownerSwitchedOff;

        bool ended() const;
    };

    int nextId() { return ++lastId_; }
    void listByTag(Object& object, bool listed);
    void enlist(Component& component, bool active);
    void run(Object& owner, Routine routine);

    void startNewcomers();
    void updateComponents();
    void resumeRoutines();
    void removeDoomed();
    void remove(Object& object);

    std::string name_;
    int lastId_ = 0;
    std::map<int, Object> objects_;
    std::map<std::string, Roster<Object>, std::less<>> byTag_;
    Roster<Component> newcomers_;
    Roster<Component> updating_;
    /// The components being stepped, copied because a step may change the rosters.
    std::vector<Component*> batch_;
    std::list<RunningRoutine> routines_;
    std::vector<Ref<Object>> doomed_;
};

}  // namespace velarion
