/*
 * Tells when a suspended coroutine may go on: awaiting a Wait stamps the frame and due time into
 * the promise, and due() compares both with the clock.
 */
#include "engine/routine.hpp"

#include "engine/engine.hpp"

namespace velarion {

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    const Clock& clock = engine().clock;
    suspendedInFrame = clock.frame();
    dueTime = clock.sinceStart() + wait.seconds;
    return {};
}

bool Routine::due() const {
    const Clock& clock = engine().clock;
    const promise_type& promise = handle_.promise();
    // The strict frame test makes a zero wait last until a later frame.
    return !finished() && clock.frame() > promise.suspendedInFrame && clock.sinceStart() >= promise.dueTime;
}

void Routine::resume() {
    handle_.resume();
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

}  // namespace velarion
