/*
 * Keeps the tree of objects and the scene's lists in agreement. Position, rotation and scale are
 * stored relative to the parent and worked out up the chain on each request, so moving a parent
 * needs no update of its children. Being active is cached instead, and refreshActive pushes each
 * change down the tree and into the scene's lists of tags and components.
 */
#include "engine/object.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>

#include "engine/engine.hpp"

namespace velarion {

Object::Object(Scene& scene, int id, std::string name) : scene_(scene), id_(id), name_(std::move(name)) {}

Object& Object::setTag(std::string_view tag) {
    // Must come before the assignment, while the object still carries the tag it is listed under.
    scene_.listByTag(*this, false);
    tag_ = tag;
    scene_.listByTag(*this, active_);
    return *this;
}

void Object::destroy() {
    scene_.doomed_.emplace_back(*this);
}

Object& Object::addChild(std::string name, Vec2 at, Vec2 childSize) {
    Object& child = scene_.create(std::move(name), at);
    child.size = childSize;
    child.parent_ = this;
    // The child's own switch stays on, so a child made under an inactive parent wakes together
    // with it.
    child.active_ = active_;
    children_.push_back(&child);
    return child;
}

Object& Object::child(std::size_t index) const {
    if (index >= children_.size()) throwMissing(fmt::format("child {}", index));
    return *children_[index];
}

Object& Object::child(std::string_view name) const {
    const auto match = std::ranges::find(children_, name, &Object::name);
    if (match == children_.end()) throwMissing(fmt::format("child \"{}\"", name));
    return **match;
}

void Object::setParent(Object& parent) {
    // Read before the parent changes, because position() is worked out through it. Only the
    // position is kept; local rotation and scale now apply under the new parent.
    const Vec3 world = position();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = &parent;
    parent.children_.push_back(this);
    setPosition(world);
    refreshActive();
}

void Object::setPosition(Vec3 world) {
    if (parent_) {
        // Undoes nestedPosition in reverse order: shift, rotation, then scale. Under an unrotated
        // parent at (10, 0) with scale 2, the world point (14, 0) becomes (2, 0).
        world =
            glm::conjugate(parent_->rotation()) * (world - parent_->position()) / Vec3(parent_->scale(), 1);
    }
    localPosition = world - Vec3(anchorOffset(), 0);
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

Vec2 Object::scale() const {
    return parent_ ? parent_->scale() * localScale : localScale;
}

Bounds Object::bounds() const {
    const Vec2 scaled = size * scale();
    // The pivot moves the centre away from the position: size {100, 40} at scale 1 with pivot {-1,
    // -1} puts the centre 50 right and 20 up, so the position is the bottom left corner.
    return Bounds::around(xy() - pivot * scaled * 0.5f, scaled);
}

void Object::turnTowards(Vec2 target, float fraction) {
    // Bearings start at the x axis, but an unrotated object points up, at 90 degrees; a target
    // straight above therefore needs a rotation of 0.
    localRotation = blend(localRotation, rotationZ(bearingDegrees(xy(), target) - 90), fraction);
}

Object& Object::setLayer(int layer) {
    layer_ = layer;
    return *this;
}

int Object::layer() const {
    if (layer_) return *layer_;
    return parent_ ? parent_->layer() : 0;
}

Component& Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->id_ = scene_.nextId();
    Component& attached = *components_.emplace_back(std::move(component));
    // Enlisting comes last, since a component reaches the scene through the object set above.
    if (active_) scene_.enlist(attached, true);
    return attached;
}

void Object::refreshActive() {
    const bool nowActive = activeSelf_ && (!parent_ || parent_->active_);
    // With no change here nothing below can change either, so the walk stops.
    if (nowActive == active_) return;
    // Set before the children are visited, as they read it from their parent.
    active_ = nowActive;
    if (!active_) ++timesSwitchedOff_;
    scene_.listByTag(*this, active_);
    for (const auto& component : components_) scene_.enlist(*component, active_);
    for (Object* child : children_) child->refreshActive();
}

Vec3 Object::nestedPosition() const {
    const Vec3 local = localPosition + Vec3(anchorOffset(), 0);
    if (!parent_) return local;
    return parent_->position() + parent_->rotation() * (local * Vec3(parent_->scale(), 1));
}

Vec2 Object::anchorOffset() const {
    return anchor == Vec2() ? anchor : anchor * engine().viewport.uiSize() * 0.5f;
}

void Object::throwMissing(std::string_view what) const {
    throw MissingReference(fmt::format("object \"{}\" has no {}", name_, what));
}

}  // namespace velarion
