#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace velarion {

/// A named place in a scene that carries components and has ordered children. It lies either in the
/// world, seen through the camera, or on the screen, measured in UI units (see Viewport).
class Object : public Tracked {
public:
    Object(Scene& scene, int id, std::string name);

    Scene& scene() const { return scene_; }
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    Object& setTag(std::string_view tag);

    // Life

    /// The object's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Switched on, with every ancestor.
    bool active() const { return active_; }
    void setActive(bool on) {
        if (on == activeSelf_) return;
        activeSelf_ = on;
        refreshActive();
    }
    /// Removes the object and its children at the end of the frame.
    void destroy();

    // Family

    Object* parent() const { return parent_; }
    std::span<Object* const> children() const { return children_; }
    Object& addChild(std::string name, Vec2 at = {}, Vec2 childSize = {});
    /// These two throw MissingReference when there is no such direct child.
    Object& child(std::size_t index) const;
    Object& child(std::string_view name) const;
    /// Becomes the last child of `parent`, keeping its world position.
    void setParent(Object& parent);

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Throws MissingReference when the object has no such component.
    template <class T>
    T& get() const {
        if (T* match = find<T>()) return *match;
        throwMissing(typeid(T).name());
    }

    // Place

    Vec3 localPosition{};
    Quat localRotation{1, 0, 0, 0};
    Vec2 localScale{1, 1};
    /// Shifts the object by this many half screens of UI units: {1, 1} holds it to the top right corner.
    Vec2 anchor{};
    /// The rectangle that images fill, labels write in and buttons answer on.
    Vec2 size{};
    /// Where in the rectangle the object's position lies, from {-1, -1} (bottom left) to {1, 1}.
    Vec2 pivot{};

    Vec3 position() const { return parent_ || anchor != Vec2() ? nestedPosition() : localPosition; }
    Vec2 xy() const { return position(); }
    void setPosition(Vec3 world);
    void setPosition(Vec2 world, float depth = 0) { setPosition(Vec3(world, depth)); }
    Quat rotation() const;
    Vec2 scale() const;
    /// The rectangle as placed and scaled, ignoring rotation.
    Bounds bounds() const;

    /// Turns by `fraction` of the way towards pointing the object's up axis at `target`.
    void turnTowards(Vec2 target, float fraction);

    // Drawing order: the world before the screen, then by layer, then by creation

    /// Children take their parent's layer unless they have their own.
    Object& setLayer(int layer);
    int layer() const;
    bool onScreen() const { return parent_ ? parent_->onScreen() : onScreen_; }

private:
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    void refreshActive();
    Vec3 nestedPosition() const;
    Vec2 anchorOffset() const;
    [[noreturn]] void throwMissing(std::string_view what) const;

    Scene& scene_;
    int id_;
    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::optional<int> layer_;
    int timesSwitchedOff_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool onScreen_ = false;
};

}  // namespace velarion
