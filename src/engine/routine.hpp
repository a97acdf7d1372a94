// Routines: coroutines that the scene resumes once a frame. See Component::startRoutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace velarion {

/// What a routine awaits: at least one frame, and `seconds` of scaled time.
struct Wait {
    float seconds = 0;
};

inline Wait nextFrame() {
    return {};
}

inline Wait waitSeconds(float seconds) {
    return {seconds};
}

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);

        std::int64_t suspendedInFrame = 0;
        double dueTime = 0;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool finished() const { return handle_.done(); }
    bool due() const;
    /// Runs to the next wait; a failure inside the routine ends it and is thrown on.
    void resume();

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace velarion
