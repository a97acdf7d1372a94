// What the game asks of the store's update service.
#pragma once

#include <memory>
#include <optional>

#include "engine/engine.hpp"

namespace velarion {

struct UpdateInfo {
    bool available = false;
};

struct UpdateOptions {
    /// The store takes over the screen until the update is installed.
    bool immediate = false;
    bool allowAssetPackDeletion = false;
};

/// Filled in by the service, between frames.
struct StoreOperation {
    bool done = false;
    /// What a query found; nothing if it failed.
    std::optional<UpdateInfo> result{};
};

class UpdateService : public Service {
public:
    using Operation = std::shared_ptr<const StoreOperation>;

    virtual Operation requestUpdateInfo() = 0;
    virtual Operation startUpdate(UpdateInfo info, UpdateOptions options) = 0;
};

}  // namespace velarion
