// Where the files that ship with the game lie.
#pragma once

#include <filesystem>
#include <vector>

namespace lumora {

/// The top of the source tree that this program was built from.
std::filesystem::path sourceDirectory();

/// The packaged resources in search order: the hand-written ones, then those that the build made from art/.
std::vector<std::filesystem::path> packagedResourceDirectories();

/// "$XDG_DATA_HOME/lumora", or its usual place below the home directory.
std::filesystem::path defaultDataDirectory();

}  // namespace lumora
