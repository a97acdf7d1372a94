#pragma once

#include <future>
#include <mutex>

#include "save/durable_file.hpp"

namespace velarion {

/// Replaces one file on a thread of its own. Of the contents that it is given while it is busy, it writes
/// only the last. To be used from one thread; it finishes its work before it is destroyed.
class BackgroundWriter {
public:
    struct Outcome {
        /// Of the last write that succeeded.
        std::optional<FileStamp> stamp;
        /// The last content did not reach the disk. Why has been logged.
        bool failed = false;
    };

    explicit BackgroundWriter(std::filesystem::path path) : path_(std::move(path)) {}

    void write(std::string content);
    bool busy() const;
    /// Waits until it has nothing left to write, and tells what has happened since the last call.
    Outcome finish();

private:
    std::optional<std::string> takeNext();
    void work();

    const std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::optional<std::string> next_;
    bool busy_ = false;
    /// The thread's alone while it is busy.
    Outcome outcome_;
    std::future<void> thread_;
};

}  // namespace velarion
