#pragma once

#include <functional>

namespace velarion {

/// While it lasts, every disk sync of the program first calls `before`, on the thread that syncs: that
/// is how a disk is made slow. The sync fails if it returns false. One exists at a time.
class SyncHook {
public:
    explicit SyncHook(std::function<bool()> before);
    SyncHook(const SyncHook&) = delete;
    SyncHook& operator=(const SyncHook&) = delete;
    ~SyncHook();
};

}  // namespace velarion
