/*
 * Replaces small files by writing a draft beside them and renaming it over the target. replaceFile
 * looks for a draft that it can lock; replaceThrough then empties, writes, syncs, stamps and
 * renames it in that order, with the lock held until its descriptor closes. The stamp lets a
 * caller tell later whether the file is still the one it wrote. Failed system calls go through
 * fail, which reads errno, so no other call may come in between.
 */
#include "save/durable_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <system_error>

#include "engine/log.hpp"

namespace velarion {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t largestFile = 1 << 20;
constexpr int mostDrafts = 100;

[[noreturn]] void fail(std::string_view action, const fs::path& path) {
    // Copied first, because building the message may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(),
                            fmt::format("cannot {} {}", action, path.string()));
}

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor, and the lock that goes with it, out of programs started by
    // this process.
    Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

private:
    int fd_;
};

timespec now() {
    timespec time{};
    std::timespec_get(&time, TIME_UTC);
    return time;
}

std::int64_t nanoseconds(timespec time) {
    // Seconds are taken modulo 2^33, about 272 years, so the product stays below 8.6e18 and fits
    // in 64 bits whatever time a file claims.
    return time.tv_sec % (1LL << 33) * 1'000'000'000 + time.tv_nsec;
}

/// Whether the open draft is now ours alone. The lock ends with the descriptor, or with the process.
bool claim(const Descriptor& file, const fs::path& path) {
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    // Its last owner may have renamed it since we opened it.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) fail("examine", path);
    // If the name now leads to another inode, or to none, which gives 0, the locked file is no
    // longer the draft. Writing to it would alter the very file that its last owner renamed into
    // place.
    return status.st_ino == FileStamp::of(path).inode;
}

void writeAndSync(const Descriptor& file, const fs::path& path, std::string_view content) {
    // A draft taken over may be longer than the new content, whose end would then be followed by
    // old bytes.
    if (::ftruncate(file.get(), 0) != 0) fail("empty", path);
    // A write may accept just a part, so what was taken is dropped and the rest tried again, as it
    // is after an interruption.
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) fail("write", path);
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    // An exact time, so that even an immediate write by someone else changes the stamp.
    const std::array times{now(), now()};
    ::futimens(file.get(), times.data());
    // Has to come before the rename, or a crash could leave the target's name on content that is
    // not on the disk yet.
    if (::fsync(file.get()) != 0) fail("sync", path);
}

/// Nothing, and nothing done, when that draft is another writer's.
std::optional<FileStamp> replaceThrough(const fs::path& draft, const fs::path& path,
                                        std::string_view content) {
    // O_TRUNC is left out because the draft may still be another writer's until claim succeeds.
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_NOFOLLOW);
    if (!file.isOpen()) fail("create", draft);
    if (!claim(file, draft)) return std::nullopt;
    try {
        writeAndSync(file, draft, content);
        // Taken before the rename, which keeps inode, size and modification time. Afterwards
        // another writer might already have replaced the target, and the stamp would be theirs.
        const FileStamp stamp = FileStamp::of(draft);
        if (::rename(draft.c_str(), path.c_str()) != 0) fail("replace", path);
        return stamp;
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
}

}  // namespace

std::optional<std::string> readSmallFile(const fs::path& path) {
    // O_NONBLOCK keeps the open from waiting if the path is a pipe that nobody writes to.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen() && errno == ENOENT) return std::nullopt;
    if (!file.isOpen()) fail("open", path);

    std::string content;
    std::array<char, 4096> chunk{};
    while (content.size() < largestFile) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        if (count == 0) break;
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return content;
}

FileStamp replaceFile(const fs::path& path, std::string_view content) {
    // The first draft that is free, so one left by a killed writer is taken over by the next.
    std::optional<FileStamp> stamp = replaceThrough(path.string() + ".tmp", path, content);
    for (int number = 1; !stamp; ++number) {
        // By then 100 names have been tried: .tmp, and .tmp.1 to .tmp.99.
        if (number == mostDrafts) fail("find a free draft of", path);
        stamp = replaceThrough(fmt::format("{}.tmp.{}", path.string(), number), path, content);
    }
    // The new content is in place by now, so this cannot count as a failed save.
    const Descriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen() || ::fsync(folder.get()) != 0)
        log::warning("Cannot sync the folder of {}", path.string());
    return *stamp;
}

void setAside(const fs::path& path) {
    fs::path aside = path.string() + ".bad";
    // The link itself is examined, so a link that leads nowhere also counts as a taken name.
    for (int number = 1; fs::exists(fs::symlink_status(aside)); ++number) {
        aside = fmt::format("{}.bad.{}", path.string(), number);
    }
    fs::rename(path, aside);
    log::warning("{} is damaged; it was moved to {}", path.string(), aside.string());
}

FileStamp FileStamp::of(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_size, nanoseconds(status.st_mtim), status.st_mode};
}

bool FileStamp::tooRecentToTrust() const {
    constexpr std::int64_t longestTick = 10'000'000;
    const std::int64_t current = nanoseconds(now());
    // With 10 ms to either side, a file changed 4 ms ago is too recent and one changed 15 ms ago
    // is not. A time slightly ahead of the clock counts as recent too.
    return modifiedNanoseconds > current - longestTick && modifiedNanoseconds < current + longestTick;
}

}  // namespace velarion
