/*
 * Hands contents to a writing thread through one slot under the mutex. A write starts the thread
 * when none is busy, and the thread empties the slot and calls replaceFile until it finds nothing
 * there. The outcome is read after finish has joined the thread.
 */
#include "save/background_writer.hpp"

#include <utility>

#include "engine/log.hpp"

namespace velarion {

void BackgroundWriter::write(std::string content) {
    const std::scoped_lock lock(mutex_);
    // The new thread waits in takeNext for the lock held here, so it finds next_ already filled.
    if (!busy_) thread_ = std::async(std::launch::async, &BackgroundWriter::work, this);
    busy_ = true;
    next_ = std::move(content);
}

bool BackgroundWriter::busy() const {
    const std::scoped_lock lock(mutex_);
    return busy_;
}

BackgroundWriter::Outcome BackgroundWriter::finish() {
    if (thread_.valid()) thread_.get();
    return std::exchange(outcome_, {});
}

std::optional<std::string> BackgroundWriter::takeNext() {
    const std::scoped_lock lock(mutex_);
    busy_ = next_.has_value();
    return std::exchange(next_, std::nullopt);
}

void BackgroundWriter::work() {
    while (const std::optional<std::string> content = takeNext()) {
        // Stays set if replaceFile throws; success replaces the whole outcome and so clears it.
        outcome_.failed = true;
        log::guarded([&] { outcome_ = {.stamp = replaceFile(path_, *content)}; });
    }
}

}  // namespace velarion
