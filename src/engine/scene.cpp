/*
 * Creates, finds, steps and removes objects, and drives their components and routines. An object's
 * components enter as newcomers, are awoken, enabled and started, and only then join the updating
 * roster if they have an update. The start and update passes share one batch, so neither may run
 * inside the other. Destruction is put off until near the end of the step, after the callbacks of
 * the frame have run.
 */
#include "engine/scene.hpp"

#include "engine/log.hpp"

namespace velarion {

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved, inside try_emplace.
Object& Scene::create(std::string name, Vec2 at) {
    const int id = nextId();
    // The object is built inside its map node, which never moves, so the returned reference holds
    // until the object is erased.
    Object& object = objects_.try_emplace(id, *this, id, std::move(name)).first->second;
    object.localPosition = Vec3(at, 0);
    return object;
}

Object& Scene::createOnScreen(std::string name) {
    Object& object = create(std::move(name));
    object.onScreen_ = true;
    return object;
}

Object& Scene::instantiate(const Template& source, Vec3 at) {
    if (!source) throw MissingReference("use of an empty template");
    Object& object = source(*this);
    object.setPosition(at);
    return object;
}

std::span<Object* const> Scene::allTagged(std::string_view tag) const {
    const auto entry = byTag_.find(tag);
    return entry == byTag_.end() ? std::span<Object* const>() : entry->second.items();
}

Object* Scene::findTagged(std::string_view tag) const {
    const auto objects = allTagged(tag);
    return objects.empty() ? nullptr : objects.front();
}

Object& Scene::tagged(std::string_view tag) const {
    if (Object* object = findTagged(tag)) return *object;
    throw MissingReference(fmt::format("no active object is tagged \"{}\"", tag));
}

Object& Scene::named(std::string_view name) {
    for (auto& [id, object] : objects_) {
        if (object.active() && object.name() == name) return object;
    }
    throw MissingReference(fmt::format("no active object is named \"{}\"", name));
}

void Scene::step() {
    startNewcomers();
    controls.dispatch();
    // Handlers run by the controls may have brought in components, which must be started before
    // the first update they take part in.
    startNewcomers();
    updateComponents();
    resumeRoutines();
    // Whatever appeared in this frame is started before it is first drawn.
    startNewcomers();
    tweens.advance();
    removeDoomed();
    camera.advance();
}

void Scene::listByTag(Object& object, bool listed) {
    if (!object.tag().empty()) byTag_[object.tag()].setMember(object, listed);
}

void Scene::enlist(Component& component, bool active) {
    newcomers_.setMember(component, active);
    // A component switched on gets into the updating roster only by way of startNewcomers; one
    // switched off leaves both rosters at once.
    if (!active) updating_.setMember(component, false);
    component.enlist(active);
}

void Scene::run(Object& owner, Routine routine) {
    if (!owner.active()) return;
    // The list keeps this reference valid even if the routine, in its first stretch, starts
    // further routines on the same scene.
    RunningRoutine& running =
        routines_.emplace_back(RunningRoutine{std::move(routine), owner, owner.timesSwitchedOff_});
    log::guarded([&] { running.routine.resume(); });
}

bool Scene::RunningRoutine::ended() const {
    // Comparing counts rather than asking whether the owner is active ends a routine whose owner
    // went off and came on again between two checks.
    return routine.finished() || !owner || owner->timesSwitchedOff_ != ownerSwitchedOff;
}

void Scene::startNewcomers() {
    // Callbacks may add newcomers, so rounds go on until none are left. Each round empties the
    // roster before calling anything, so additions land in the next one.
    while (!newcomers_.items().empty()) {
        batch_.assign(newcomers_.items().begin(), newcomers_.items().end());
        newcomers_.clear();
        for (Component* component : batch_) {
            if (!component->object().active()) continue;
            if (!std::exchange(component->awake_, true)) log::guarded([&] { component->awake(); });
            log::guarded([&] { component->onEnable(); });
        }
        for (Component* component : batch_) {
            // A component passed over above may have been switched on since by a later one's
            // callback. Until it has been awoken it must not start.
            if (!component->object().active() || !component->awake_) continue;
            if (component->hasUpdate_) updating_.setMember(*component, true);
            if (!std::exchange(component->started_, true)) log::guarded([&] { component->start(); });
        }
    }
}

void Scene::updateComponents() {
    batch_.assign(updating_.items().begin(), updating_.items().end());
    for (Component* component : batch_) {
        if (!component->object().active()) continue;
        log::guarded([&] { component->update(); });
        // The flag is read after the call, so a component whose update leaves it false is dropped
        // and not visited next frame.
        if (!component->hasUpdate_) updating_.setMember(*component, false);
    }
}

void Scene::resumeRoutines() {
    for (RunningRoutine& running : routines_) {
        // A routine started during this loop is appended and reached by it, but due() holds it
        // back because it was suspended in this same frame.
        if (!running.ended() && running.routine.due()) log::guarded([&] { running.routine.resume(); });
    }
    routines_.remove_if([](const RunningRoutine& running) { return running.ended(); });
}

void Scene::removeDoomed() {
    // Taking the whole list first means that anything doomed by the callbacks below waits for the
    // next step. An entry whose object is already gone is skipped.
    for (const Ref<Object>& doomed : std::exchange(doomed_, {})) {
        if (!doomed) continue;
        doomed->setActive(false);
        if (doomed->parent_) std::erase(doomed->parent_->children_, doomed.get());
        remove(*doomed);
    }
}

void Scene::remove(Object& object) {
    for (const auto& component : object.components_) log::guarded([&] { component->onDestroy(); });
    // Children go before their parent is erased, because this loop still reads the parent's list
    // of them.
    for (Object* child : object.children_) remove(*child);
    objects_.erase(object.id());
}

}  // namespace velarion
