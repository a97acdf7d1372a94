/*
 * Reaches the scene through the owning object, so object_ must be set first.
 */
#include "engine/component.hpp"

#include "engine/scene.hpp"

namespace velarion {

Scene& Component::scene() const {
    return object_->scene();
}

void Component::startRoutine(Routine routine) {
    scene().run(*object_, std::move(routine));
}

}  // namespace velarion
