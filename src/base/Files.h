// Whole-file reading and writing that never throws and never leaves half a file. Every file that the game or the
// stand-in writes is opened here: for the player alone, and never through a link.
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
/// killed, the path holds the old bytes or the new ones. The file is the player's alone (0600), written first under a
/// temporary name of its own that is made anew; a link at either name is replaced, never written through.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
/// The same, and says why a write failed: a full disk, a folder that may not be written ...
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

/// ENOSPC and its like: no folder can take the bytes until something is deleted.
bool isDiskFull(const std::error_code& error);

/// Lets a test stand in for a disk of little room. Asked before each write with the path and the number of bytes, it
/// answers the error that the write then fails with, or none. The empty one lets every write through.
using WriteFault = std::function<std::error_code(const std::filesystem::path& path, size_t size)>;
void setWriteFault(WriteFault fault);

/// Makes the folder and any missing one above it, for the player alone (0700). Below a kept folder no link is
/// followed: one that stands where a folder belongs is removed and a folder made in its place.
bool makeFolder(const std::filesystem::path& folder, std::error_code& error);

/// Readies a file that a library opens by its name: a link that stands there is removed, the file is narrowed to the
/// player alone, and made empty when `make` and it is missing.
bool claimFile(const std::filesystem::path& path, bool make);

/// A file that takes bytes at its end, such as a log, opened as writeFileAtomic() opens its files, and written only
/// while its folder may be written (see keepFolder()). Never throws.
class AppendFile {
 public:
  explicit AppendFile(const std::filesystem::path& path);
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;
  ~AppendFile();

  bool isOpen() const { return descriptor_ >= 0; }
  bool append(std::string_view bytes) const;

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
};

bool appendToFile(const std::filesystem::path& path, std::string_view bytes);

/// From now on every write below `folder` asks `mayWrite` first and fails when it says no, and walks the folders
/// below it without following a link. For a folder that is kept to one process, which may lose it while it runs.
void keepFolder(const std::filesystem::path& folder, std::function<bool()> mayWrite);
void releaseFolder(const std::filesystem::path& folder);

bool isFile(const std::filesystem::path& path);

/// Whether a name from outside stays below the folder that it is appended to: not empty, not absolute, without
/// backslashes or control characters, and without an empty, "." or ".." segment.
bool isSafeRelativePath(std::string_view name);

}  // namespace lumora
