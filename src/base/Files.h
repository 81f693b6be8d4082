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

#include <sys/types.h>
#include <time.h>

namespace lumora {

/// Why a file was refused before a byte of it was read or written.
enum class FileRefusal {
  kNotPlain = 1,  // A pipe, a device or a socket at the name: opening or reading it could wait for ever.
  kLinked,        // A plain file with another name too, which could not be given a copy of its own to write.
  kForeign,       // Another user's file or folder.
  kTaken,         // The folder has been taken by another copy of the game.
  kTooLarge,
  kUnreadable,    // There, but it could not be read: what it holds is not known, so it is not written over.
  kExposed,       // Others may read or write it, and its disk will not narrow it to the player alone.
  kForeignLink,   // A link that is not the player's, or that names what is not the player's alone, or nothing.
  kOpenToOthers,  // Others may read or write it, and the game was not to narrow it.
  kLinkedAway,    // A link of the player's to where the game cannot write: a read-only disk, the system's own files.
};
std::error_code make_error_code(FileRefusal refusal);

/// The whole of a plain file, opened without waiting; nothing for a pipe or a device, and `error` says why.
std::optional<std::string> readFile(const std::filesystem::path& path);
std::optional<std::string> readFile(const std::filesystem::path& path, std::error_code& error);
/// What the name gives, pipe or file, as it stands; refused when it gives more than `limit` bytes.
std::optional<std::string> readUpTo(const std::filesystem::path& path, size_t limit, std::error_code& error);

/// Refuses, with the reason, what the game must not take for one of its own files: anything but a plain file or a
/// folder, whatever another user owns, and what others may read or write and cannot be narrowed to the player alone.
/// What nobody else can read or write passes, whatever its other bits. A link is judged by what it names, and passes
/// only when it and every link that it leads through are the player's, and it names a file or folder that passes in a
/// folder that the game can write. What a link leads to, and unless `narrows`
/// what lies below a folder that a link leads to, is refused rather than narrowed when others may read or write it: the
/// player's other files are theirs to open. With `leadsToOwn` the link is at a name of the game's own (the stand-in's
/// folder), and what it leads to is the game's, narrowed as it would be in the data folder.
std::error_code ownFileProblem(const std::filesystem::path& path, bool narrows = true, bool leadsToOwn = false);
/// For a file opened to be written in place: refused unless it is a plain file of the player's, and narrowed to the
/// player alone.
std::error_code ownFileProblem(int descriptor);

/// Replaces the file in one step, making its directory when needed. Whatever fails, and whenever the process is
/// killed, the path holds the old bytes or the new ones. The file is the player's alone (0600), written first under a
/// temporary name of its own that is made anew. A link of the player's to a file of theirs has that file replaced; any
/// other link is refused, and never removed or written through. A second name of the file keeps the old bytes.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
/// The same, and says why a write failed: a full disk, a folder that may not be written ...
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);
/// The same for what a build makes for every user of the install: the file and the folders made for it take the modes
/// that the umask leaves of 0644 and 0755.
bool writeBuiltFile(const std::filesystem::path& path, std::string_view bytes);

/// ENOSPC and its like: no folder can take the bytes until something is deleted.
bool isDiskFull(const std::error_code& error);

/// Lets a test stand in for a disk of little room. Asked before each write with the path and the number of bytes, it
/// answers the error that the write then fails with, or none. The empty one lets every write through.
using WriteFault = std::function<std::error_code(const std::filesystem::path& path, size_t size)>;
void setWriteFault(WriteFault fault);

/// Lets a test stand in for a disk whose clock is not the system's, as one set back or one that keeps no times: each
/// file written whole takes the time that `clock` gives as its time of change. The empty one leaves the disk's own.
void setDiskClock(std::function<timespec()> clock);

/// Lets a test stand in for a disk that keeps no modes, as a FAT or an NTFS disk is mounted: below `folder` every file
/// and folder shows the permission bits `shown`, and a change of mode fails (`refused`) or is taken and ignored.
struct FixedModes {
  std::filesystem::path folder;
  mode_t shown = 0;
  bool refused = false;
};
void setFixedModes(std::optional<FixedModes> modes);

/// Makes the folder and any missing one above it, for the player alone (0700). Below a kept folder only a link of the
/// player's to a folder of theirs is followed; any other is refused, never removed.
bool makeFolder(const std::filesystem::path& folder, std::error_code& error);

/// Readies a file that a library opens by its name: the file is narrowed to the player alone, given a copy of its own
/// when it has a second name (which keeps the old bytes), and made empty when `make` and it is missing. One that is
/// not a plain file of the player's, or a link that is not the player's own, is refused, and `error` says why.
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

/// Told of each file that a write below a kept folder has left, by its name below the folder and its open descriptor:
/// one written whole (by rename), or, with `inPlace`, one opened to be written in place by a log or a library, which
/// may change it later without the file layer (and may make it, when it was missing: the descriptor is then -1).
using Wrote = std::function<void(const std::filesystem::path& name, int descriptor, bool inPlace)>;

/// From now on every write below `folder` asks `mayWrite` first and fails with the reason that it gives, tells `wrote`
/// what it has written, and walks the folders below it without following a link. For a folder that is kept to one
/// process, which may lose it while it runs.
void keepFolder(const std::filesystem::path& folder, std::function<std::error_code()> mayWrite, Wrote wrote = {});
void releaseFolder(const std::filesystem::path& folder);

bool isFile(const std::filesystem::path& path);

/// Whether a name from outside stays below the folder that it is appended to: not empty, not absolute, without
/// backslashes or control characters, and without an empty, "." or ".." segment.
bool isSafeRelativePath(std::string_view name);

}  // namespace lumora

template <>
struct std::is_error_code_enum<lumora::FileRefusal> : std::true_type {};
