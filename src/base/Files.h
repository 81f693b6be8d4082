// Whole-file reading and writing that never throws and never leaves half a file. Every file that the game or the
// stand-in reads or writes is opened here: for the player alone, never through a link, and only when it is a plain
// file, so that a pipe or a device planted at its name can neither hang nor feed the game.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lumora {

/// Why a file was refused before a byte of it was read or written.
enum class FileRefusal {
  kNotPlain = 1,  // A pipe, a device or a socket at the name: opening or reading it could wait for ever.
  kLinked,        // A plain file with another name too: written in place, it would change that one as well.
  kForeign,       // Another user's file, or one that others may write.
  kTaken,         // The folder has been taken by another copy of the game.
  kTooLarge,
  kUnreadable,  // There, but it could not be read: what it holds is not known, so it is not written over.
};
std::error_code make_error_code(FileRefusal refusal);

/// The whole of a plain file, opened without waiting; nothing for a pipe or a device, and `error` says why.
std::optional<std::string> readFile(const std::filesystem::path& path);
std::optional<std::string> readFile(const std::filesystem::path& path, std::error_code& error);
/// What the name gives, pipe or file, as it stands; refused when it gives more than `limit` bytes.
std::optional<std::string> readUpTo(const std::filesystem::path& path, size_t limit, std::error_code& error);

/// Refuses, with the reason, what the game must not take for one of its own files: anything but a plain file or a
/// folder, and whatever another user owns or others may write.
std::error_code ownFileProblem(const std::filesystem::path& path);
/// For a file opened to be written in place: refused unless it is a plain file of the player's with one name, and
/// narrowed to the player alone.
std::error_code ownFileProblem(int descriptor);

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
/// player alone, and made empty when `make` and it is missing. One that is not a plain file of the player's with one
/// name is refused, and `error` says why.
bool claimFile(const std::filesystem::path& path, bool make);
bool claimFile(const std::filesystem::path& path, bool make, std::error_code& error);

/// A file that takes bytes at its end, such as a log, opened as claimFile() readies its files, and written only
/// while its folder may be written (see keepFolder()). Never throws; a refused file is told on standard error.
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

/// From now on every write below `folder` asks `mayWrite` first and fails with the reason that it gives, and walks the
/// folders below it without following a link. For a folder that is kept to one process, which may lose it while it
/// runs.
void keepFolder(const std::filesystem::path& folder, std::function<std::error_code()> mayWrite);
void releaseFolder(const std::filesystem::path& folder);

bool isFile(const std::filesystem::path& path);

/// Whether a name from outside stays below the folder that it is appended to: not empty, not absolute, without
/// backslashes or control characters, and without an empty, "." or ".." segment.
bool isSafeRelativePath(std::string_view name);

}  // namespace lumora

template <>
struct std::is_error_code_enum<lumora::FileRefusal> : std::true_type {};
