// File access for a tool that stops at the first fault.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::assets {

std::string readBytes(const std::filesystem::path& file);
/// As a build writes: for every user of the install, as the umask allows.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);
/// Opens to every user, as the umask allows, what an earlier build left to the user who ran it alone.
void shareBuilt(const std::filesystem::path& folder);
/// The files with this extension in `folder` and below, sorted; none when the folder is absent.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view extension);

}  // namespace lumora::assets
