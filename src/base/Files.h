// Whole-file reading and writing that never throws and never leaves half a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lumora {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its directory when needed. Whatever fails, and whenever the process is
/// killed, the path holds the old bytes or the new ones.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
/// The same, and says why a write failed: a full disk, a folder that may not be written ...
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

bool isFile(const std::filesystem::path& path);

/// Whether a name from outside stays below the folder that it is appended to: not empty, not absolute, without
/// backslashes or control characters, and without an empty, "." or ".." segment.
bool isSafeRelativePath(std::string_view name);

}  // namespace lumora
