// Whole-file reading and writing that never throws and never leaves half a file.
#pragma once

#include <filesystem>
#include <functional>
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

/// ENOSPC and its like: no folder can take the bytes until something is deleted.
bool isDiskFull(const std::error_code& error);

/// Lets a test stand in for a disk of little room. Asked before each write with the path and the number of bytes, it
/// answers the error that the write then fails with, or none. The empty one lets every write through.
using WriteFault = std::function<std::error_code(const std::filesystem::path& path, size_t size)>;
void setWriteFault(WriteFault fault);

bool isFile(const std::filesystem::path& path);

/// Whether a name from outside stays below the folder that it is appended to: not empty, not absolute, without
/// backslashes or control characters, and without an empty, "." or ".." segment.
bool isSafeRelativePath(std::string_view name);

}  // namespace lumora
