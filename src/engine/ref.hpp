// Checked handles: a Ref reads as none once the thing it points at is gone.
#pragma once

#include <memory>
#include <stdexcept>

namespace velarion {

/// Thrown when code uses an object, component or service that is not there. The frame loop logs it
/// and ends the step that ran into it.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base of everything a Ref can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<void> lifetime() const { return alive_; }

protected:
    Tracked() = default;
    ~Tracked() = default;

private:
    std::shared_ptr<void> alive_ = std::make_shared<char>();
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (lifetime_.expired()) throw MissingReference("use of an empty or destroyed reference");
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool is(const T& other) const { return get() == &other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

}  // namespace velarion
