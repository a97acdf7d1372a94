/*
 * Settles where assets are read and where data is written. Assets are looked for relative to the
 * program, the data folder comes from the environment, and prepareDataFolder() proves a folder
 * usable by creating a file in it.
 */
#include "platform/folders.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace velarion {
namespace {

namespace fs = std::filesystem;

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset and empty variables both end as an empty path, which the callers pass over.
    return value ? value : "";
}

/// Permissions alone do not tell: some file systems refuse new files to everyone.
std::error_code tryWriting(const fs::path& folder) {
    std::string name = (folder / ".probe-XXXXXX").string();
    const int file = ::mkstemp(name.data());
    // mkstemp() has replaced the X's in `name`, so the same string serves to delete the file.
    if (file < 0) return {errno, std::generic_category()};
    ::close(file);
    ::unlink(name.c_str());
    return {};
}

}  // namespace

fs::path findAssetFolder() {
    // The link leads to the program's real file, whatever the working directory is.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    // A program in /usr/bin gets /usr/share/velarion.
    const fs::path installed = programFolder.parent_path() / "share/velarion";
    for (const fs::path& folder : {beside, installed}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error(
        fmt::format("missing assets: neither {} nor {} exists", beside.string(), installed.string()));
}

fs::path defaultDataFolder() {
    // A relative value is skipped in favour of HOME, as the XDG rules ask.
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "velarion";
    if (const fs::path home = pathFromEnvironment("HOME"); !home.empty())
        return home / ".local/share/velarion";
    throw std::runtime_error("no data folder: set HOME, or name one with --data-dir");
}

void prepareDataFolder(const fs::path& folder) {
    std::error_code failure;
    // An existing folder is no error here, so the write test still runs on it.
    fs::create_directories(folder, failure);
    if (!failure) failure = tryWriting(folder);
    if (failure) throw std::system_error(failure, "cannot write in the data folder " + folder.string());
}

}  // namespace velarion
