// Small files that must survive a crash or a full disk. Failures are thrown as std::system_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velarion {

/// Tells, without opening a file, whether it has changed. A missing file has the default stamp.
struct FileStamp {
    static FileStamp of(const std::filesystem::path& path);

    /// File times tick coarsely: while this holds, another write could go by with the same stamp.
    bool tooRecentToTrust() const;

    bool operator==(const FileStamp&) const = default;

    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint32_t mode = 0;
};

/// Nothing when there is no such file. Reads at most a mebibyte, far more than any file of ours.
std::optional<std::string> readSmallFile(const std::filesystem::path& path);

/// Whatever happens meanwhile, the file holds either its old content or all of the new, also when
/// several writers are at it. Returns the stamp of what this one wrote.
FileStamp replaceFile(const std::filesystem::path& path, std::string_view content);

/// Renames a damaged file to NAME.bad, or NAME.bad.1 and so on, and logs that. Nothing is overwritten.
void setAside(const std::filesystem::path& path);

}  // namespace velarion
