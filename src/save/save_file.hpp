#pragma once

#include <exception>
#include <filesystem>
#include <optional>

#include "engine/engine.hpp"
#include "save/background_writer.hpp"
#include "save/data.hpp"
#include "save/durable_file.hpp"

namespace velarion {

/// The save file and the record in it, kept in memory and re-read only when the file changes.
class SaveFile : public Service {
public:
    explicit SaveFile(const std::filesystem::path& dataFolder);
    /// Leaves nothing unwritten.
    ~SaveFile() override;

    const std::filesystem::path& path() const { return path_; }

    /// The record, or null, without logging or throwing.
    const Data* peek() const { return record_ ? &*record_ : nullptr; }
    /// See SaveSystem::Load.
    const Data* read() const;
    /// A damaged file is set aside first; one that cannot be opened is left alone and the write fails.
    void write(const Data& data);
    /// Reads see the record at once, and the disk gets it soon. A failure is logged and tried again, until
    /// a newer record takes its place.
    void writeInBackground(const Data& data);
    void remove();

    void beginFrame() override;

private:
    enum class State { sound, missing, damaged, unreadable };

    /// Waits for the background writer, then looks at the file.
    void refresh();

    std::filesystem::path path_;
    std::optional<FileStamp> stamp_;
    State state_ = State::missing;
    std::optional<Data> record_;
    std::exception_ptr failure_;
    BackgroundWriter writer_{path_};
    /// Above 0 while the record is ahead of the file because a background write has failed.
    int framesToRetry_ = 0;
};

/// The running game's save file.
struct SaveSystem {
    /// The record as last written. Null when the file holds another object, or is missing, which is
    /// logged as an error. Throws when the file cannot be read or decoded.
    static const Data* Load();
    /// Throws on failure, which leaves the old file and record.
    static void Save(const Data& data);
};

/// The record, for steps that cannot go on without one: throws where `Load` gives none.
const Data& savedData();

/// Whether sounds may play now. Without a record they may not.
bool soundIsOn();

}  // namespace velarion
