/*
 * Defines fsync for the whole program, so that a test can delay or fail disk syncs through a hook.
 */
#include "support/sync_hook.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <shared_mutex>

namespace velarion {
namespace {

std::shared_mutex inUse;
std::function<bool()> hook;

}  // namespace

SyncHook::SyncHook(std::function<bool()> before) {
    const std::unique_lock lock(inUse);
    hook = std::move(before);
}

SyncHook::~SyncHook() {
    const std::unique_lock lock(inUse);
    hook = nullptr;
}

}  // namespace velarion

/// Takes the place of the C library's.
extern "C" int fsync(int fd) {
    // The lock is shared, so threads can sync at the same time, while setting or clearing the hook
    // waits for running ones. It is released before the real sync below.
    if (const std::shared_lock lock(velarion::inUse); velarion::hook && !velarion::hook()) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
