#pragma once

#include <string_view>

#include "engine/engine.hpp"

namespace velarion {

/// The component of type T on the active object with a given tag, searched for only when the last
/// answer no longer holds. Throws MissingReference when there is none.
template <class T>
class Tagged {
public:
    explicit Tagged(std::string_view tag) : tag_(tag) {}

    T& operator*() const {
        if (!found_ || !found_->object().active()) found_ = engine().scene().tagged(tag_).template get<T>();
        return *found_;
    }
    T* operator->() const { return &**this; }

private:
    std::string_view tag_;
    mutable Ref<T> found_;
};

}  // namespace velarion
