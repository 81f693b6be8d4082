// Lists resources, and lays them out as a hot update for the parameter server.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::hotupdate {

/// In search order: of two files with one name, the earlier folder's counts.
using ResourceFolders = std::vector<std::filesystem::path>;

/// The bytes of "flist.zip" for these resources, each of which is listed below "res/".
std::string fileList(const ResourceFolders& resources);

/// Writes the list and every file into `output`, and gives the number of files. Both throw when they cannot finish.
size_t pack(const ResourceFolders& resources, const std::filesystem::path& output);

}  // namespace lumora::hotupdate
