#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/log.hpp"

namespace velarion {

/// Lets a stand-in answer as a real service would: later, never from inside the call.
class EventQueue {
public:
    void post(std::function<void()> event) { waiting_.push_back(std::move(event)); }

    void deliver() {
        for (const auto& event : std::exchange(waiting_, {})) log::guarded(event);
    }

private:
    std::vector<std::function<void()>> waiting_;
};

}  // namespace velarion
