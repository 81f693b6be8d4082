// Where the files that ship with the game lie.
#pragma once

#include <filesystem>
#include <vector>

namespace lumora {

/// The top of the source tree that this program was built from.
std::filesystem::path sourceDirectory();

/// The packaged resources in search order: the hand-written ones, then those that the build made from art/.
std::vector<std::filesystem::path> packagedResourceDirectories();

/// "$XDG_DATA_HOME/lumora", or its usual place below the home directory. Empty where neither is set: the folder that
/// the program happens to be started from is no place for a farm that the next start must find again.
std::filesystem::path defaultDataDirectory();

/// Why a start without --data-dir cannot go on where defaultDataDirectory() is empty.
inline constexpr const char* kNoDataHome =
    "neither HOME nor XDG_DATA_HOME says where your farm is kept; give its folder with --data-dir";

}  // namespace lumora
