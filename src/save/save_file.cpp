/*
 * Keeps the decoded record in memory beside the stamp of the file it came from. refresh is the
 * centre: it collects the background writer's outcome, compares stamps, and reads the file again
 * when they differ. Direct writes, removal and the frame's start go through it, while read and
 * peek look at memory alone.
 */
#include "save/save_file.hpp"

#include "engine/log.hpp"
#include "save/save_format.hpp"

namespace velarion {

SaveFile::SaveFile(const std::filesystem::path& dataFolder) : path_(dataFolder / "data.cry") {
    refresh();
}

SaveFile::~SaveFile() {
    log::guarded([this] {
        refresh();
        // The copy is needed because write calls refresh, which may reset record_ while its
        // argument is still in use.
        if (framesToRetry_ > 0) write(Data(*record_));
    });
}

const Data* SaveFile::read() const {
    if (failure_) std::rethrow_exception(failure_);
    if (state_ == State::missing) log::error("Save file not found in {}", path_.string());
    return peek();
}

void SaveFile::write(const Data& data) {
    refresh();
    if (state_ == State::unreadable) std::rethrow_exception(failure_);
    if (state_ == State::damaged) setAside(path_);

    stamp_ = replaceFile(path_, encodeSave(data));
    state_ = State::sound;
    record_ = data;
    failure_ = nullptr;
    framesToRetry_ = 0;
}

void SaveFile::writeInBackground(const Data& data) {
    if (state_ != State::sound) return write(data);
    writer_.write(encodeSave(data));
    record_ = data;
    framesToRetry_ = 0;
}

void SaveFile::remove() {
    refresh();  // Or a write under way would bring the file back.
    std::filesystem::remove(path_);
    refresh();
}

void SaveFile::beginFrame() {
    // refresh would wait for the thread and hold up the frame.
    if (writer_.busy()) return;
    refresh();
    if (framesToRetry_ > 0 && --framesToRetry_ == 0) writeInBackground(*record_);
}

void SaveFile::refresh() {
    const BackgroundWriter::Outcome written = writer_.finish();
    // Adopted before the comparison below, so that our own write is not taken for a change from
    // outside and read back.
    if (written.stamp) stamp_ = written.stamp;
    if (written.failed) framesToRetry_ = Clock::stepsPerSecond;

    const FileStamp stamp = FileStamp::of(path_);
    if (stamp == stamp_) return;
    // Without a stamp the next comparison fails, so the file is read again on each refresh until
    // its time is old enough to tell writes apart.
    stamp_ = stamp.tooRecentToTrust() ? std::nullopt : std::optional(stamp);
    framesToRetry_ = 0;
    record_.reset();
    failure_ = nullptr;
    try {
        const auto bytes = readSmallFile(path_);
        // Damaged is assumed until a record has been decoded. This covers both a decoder that
        // throws and one that returns nothing; in the second case failure_ stays null, so read
        // gives null instead of throwing.
        state_ = bytes ? State::damaged : State::missing;
        if (bytes) record_ = decodeSave(*bytes);
        if (record_) state_ = State::sound;
    } catch (const DamagedSave& damage) {
        failure_ = std::make_exception_ptr(DamagedSave(path_.string() + " is damaged: " + damage.what()));
    } catch (const std::system_error&) {
        state_ = State::unreadable;
        failure_ = std::current_exception();
        stamp_.reset();  // The obstacle may pass without the file changing.
    }
}

const Data* SaveSystem::Load() {
    return engine().service<SaveFile>().read();
}

void SaveSystem::Save(const Data& data) {
    engine().service<SaveFile>().write(data);
}

const Data& savedData() {
    if (const Data* data = SaveSystem::Load()) return *data;
    throw MissingReference("there is no save record");
}

bool soundIsOn() {
    const Data* data = SaveSystem::Load();
    return data && !data->volume;
}

}  // namespace velarion
