// Where the game's files lie on this machine. Failures are thrown as one line that names the folder.
#pragma once

#include <filesystem>

namespace velarion {

/// "assets" beside the program, as in a build folder, or "share/velarion" under its installed prefix.
std::filesystem::path findAssetFolder();

/// "velarion" in the user's XDG data folder.
std::filesystem::path defaultDataFolder();

/// Creates the folder if need be, and makes sure that files can be written in it.
void prepareDataFolder(const std::filesystem::path& folder);

}  // namespace velarion
