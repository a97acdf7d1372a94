#include "save/save_file.hpp"

#include "engine/log.hpp"
#include "save/save_format.hpp"

namespace velarion {

SaveFile::SaveFile(const std::filesystem::path& dataFolder) : path_(dataFolder / "data.cry") {
    refresh();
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

    replaceFile(path_, encodeSave(data));
    stamp_ = FileStamp::of(path_);
    state_ = State::sound;
    record_ = data;
    failure_ = nullptr;
}

void SaveFile::remove() {
    std::filesystem::remove(path_);
    refresh();
}

void SaveFile::refresh() {
    const FileStamp stamp = FileStamp::of(path_);
    if (stamp == stamp_) return;
    stamp_ = stamp.tooRecentToTrust() ? std::nullopt : std::optional(stamp);
    record_.reset();
    failure_ = nullptr;
    try {
        const auto bytes = readSmallFile(path_);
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
