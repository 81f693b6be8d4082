#include "base/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Text.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;
/// Whoever plants a link again as fast as it is removed gets a failed write, not a loop.
constexpr int kTries = 3;

bool writeAll(int fd, std::string_view bytes) {
  if (fd < 0) return false;
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC)) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  explicit operator bool() const { return fd_ >= 0; }

  std::optional<std::string> readAll() const {
    std::string bytes;
    std::array<char, 65536> chunk;
    for (ssize_t count; (count = ::read(fd_, chunk.data(), chunk.size())) != 0;) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
  }

  bool writeAll(std::string_view bytes) const { return lumora::writeAll(fd_, bytes); }

  bool sync() const { return ::fsync(fd_) == 0; }

 private:
  int fd_ = -1;
};

/// errno is read at once, before a later call can change it.
bool failed(std::error_code& error, int code = errno) {
  error = std::error_code(code, std::generic_category());
  return false;
}

class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "lumora.files"; }
  std::string message(int value) const override {
    switch (static_cast<FileRefusal>(value)) {
      case FileRefusal::kNotPlain:
        return "not a plain file but a pipe, a device or a socket; remove it and start again";
      case FileRefusal::kLinked:
        return "the file has another name too (a hard link), and the game could not give it a copy of its own to "
               "write, so that the other name keeps what it holds; make room on the disk and start again";
      case FileRefusal::kForeign:
        return "another user owns it, and the game opens only your own files; move it out of the data folder, or "
               "have it made yours (chown)";
      case FileRefusal::kExposed:
        return "other users may read or write it, and its disk keeps no private files (the game cannot narrow it to "
               "you alone); keep your farm on another disk and give its folder with --data-dir";
      case FileRefusal::kForeignLink:
        return "a link that the game does not follow: it is another user's, or what it leads to is missing or not "
               "yours alone, and only a link of yours to a file or folder of yours will do; put the file or folder "
               "itself in its place";
      case FileRefusal::kLinkedAway:
        return "a link of yours to where the game cannot write (a disk mounted read-only, or the system's own files), "
               "so that nothing could be saved there; lead it to a folder of yours that can be written, or put the "
               "file or folder itself in its place";
      case FileRefusal::kOpenToOthers:
        return "other users may read or write it, and the game keeps your farm where only you can; make it yours "
               "alone (chmod go-rw)";
      case FileRefusal::kTaken:
        return "another copy of the game has taken the data folder";
      case FileRefusal::kTooLarge:
        return "larger than the game reads";
      case FileRefusal::kUnreadable:
        return "the file is there but could not be read, and the game writes over no file that it could not read; "
               "make it readable and start again";
    }
    return "refused";
  }
};

bool refused(std::error_code& error, FileRefusal refusal) {
  error = make_error_code(refusal);
  return false;
}

/// What others may do that makes a file or a folder no longer the player's alone. Other bits, such as a folder that
/// others may pass through, let nobody see or change what is in it.
constexpr mode_t kOthersMay = S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
/// A build's outputs are for every user of the install.
constexpr mode_t kBuiltFileMode = 0644;
constexpr mode_t kBuiltFolderMode = 0755;
/// A link that names a link is followed this many times at most.
constexpr int kLinkHops = 8;

/// The modes of what a write makes.
struct Modes {
  mode_t file = kFileMode;
  mode_t folder = kFolderMode;
  bool isPrivate = true;
};

std::mutex gModesMutex;
std::optional<FixedModes> gFixedModes;

bool isBelow(const fs::path& folder, const fs::path& path) {
  const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return inFolder == folder.end();
}

/// The disk without modes that the name lies on, when a test stands one in.
std::optional<FixedModes> fixedModesAt(int folder, const char* name) {
  const std::scoped_lock lock(gModesMutex);
  if (!gFixedModes) return std::nullopt;
  std::error_code ignored;
  const fs::path base = folder == AT_FDCWD ? fs::current_path(ignored)
                                           : fs::read_symlink(fmt::format("/proc/self/fd/{}", folder), ignored);
  const fs::path path = (*name ? base / name : base).lexically_normal();
  if (!isBelow(gFixedModes->folder.lexically_normal(), path)) return std::nullopt;
  return gFixedModes;
}

/// The status of the name (of the open file itself when the name is empty) as its disk shows it.
int statusAt(int folder, const char* name, struct stat& status, int flags) {
  const int result = *name ? ::fstatat(folder, name, &status, flags) : ::fstat(folder, &status);
  if (result != 0 || S_ISLNK(status.st_mode)) return result;
  if (const auto modes = fixedModesAt(folder, name)) status.st_mode = (status.st_mode & S_IFMT) | modes->shown;
  return 0;
}

/// A change of mode as its disk takes it.
int changeModeAt(int folder, const char* name, mode_t mode) {
  if (const auto modes = fixedModesAt(folder, name)) {
    if (!modes->refused) return 0;
    errno = EPERM;
    return -1;
  }
  return *name ? ::fchmodat(folder, name, mode, 0) : ::fchmod(folder, mode);
}

/// What the player owns is narrowed to them alone. What others may still read or write after that is refused: its
/// disk keeps no private files. One on a disk mounted read-only is refused where the game writes, for that.
std::error_code narrowAt(int folder, const char* name, const struct stat& status) {
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0) return {};
  if (changeModeAt(folder, name, status.st_mode & S_IRWXU) != 0 && errno == EROFS) return {};
  struct stat now {};
  if (statusAt(folder, name, now, 0) != 0) return {errno, std::generic_category()};
  if ((now.st_mode & kOthersMay) != 0) return FileRefusal::kExposed;
  return {};
}

/// Why an open file may not be taken for one of the player's: to be written in place it must be a plain file of the
/// player's. One that the player owns is narrowed rather than refused.
bool isOwnPlainFile(int fd, bool writes, std::error_code& error) {
  struct stat status {};
  if (statusAt(fd, "", status, 0) != 0) return failed(error);
  if (!S_ISREG(status.st_mode)) return refused(error, FileRefusal::kNotPlain);
  if (!writes) return true;
  if (status.st_uid != ::geteuid()) return refused(error, FileRefusal::kForeign);
  // Written in place, it would change the other name as well; openInPlace() gives it a copy of its own first.
  if (status.st_nlink > 1) return refused(error, FileRefusal::kLinked);
  error = narrowAt(fd, "", status);
  return !error;
}

fs::path normalised(const fs::path& path) {
  std::error_code ignored;
  fs::path whole = fs::absolute(path, ignored);
  // ".." after a link is the parent of where the link leads, as the system takes it, not the folder the link is in.
  fs::path resolved;
  fs::path rest;
  for (const fs::path& part : whole) {
    rest /= part;
    if (part == "..") {
      resolved = fs::weakly_canonical(resolved / rest, ignored);
      rest.clear();
    }
  }
  whole = (resolved / rest).lexically_normal();
  return whole.has_filename() || whole == whole.root_path() ? whole : whole.parent_path();
}

struct Keeper {
  fs::path folder;
  std::function<std::error_code()> mayWrite;
  Wrote wrote;
};

std::mutex keepersMutex;
std::vector<Keeper> keepers;

size_t depthOf(const fs::path& path) { return std::distance(path.begin(), path.end()); }

/// The kept folder that the path lies below, if any.
std::optional<Keeper> keeperOf(const fs::path& path) {
  const std::scoped_lock lock(keepersMutex);
  for (const Keeper& keeper : keepers) {
    const auto [inFolder, inPath] = std::mismatch(keeper.folder.begin(), keeper.folder.end(), path.begin(), path.end());
    if (inFolder == keeper.folder.end() && inPath != path.end()) return keeper;
  }
  return std::nullopt;
}

bool isLinkAt(int folder, const char* name) {
  struct stat status {};
  return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

/// Whether each link that the one at the path leads through is the player's too: another user could turn theirs to
/// what they like. What is missing on the way is left to the caller, whose look at what the link names fails.
bool leadsOnlyThroughOwnLinks(const fs::path& path) {
  fs::path at = normalised(path);
  for (int hop = 0; hop <= kLinkHops; ++hop) {
    struct stat status {};
    if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
    std::error_code error;
    const fs::path target = fs::read_symlink(at, error);
    if (status.st_uid != ::geteuid() || error) return false;
    at = normalised(at.parent_path() / target);
  }
  return false;
}

/// Whether the link at the name may be taken for what it names: it is the player's, leads only through links of
/// theirs, and names a file or a folder of theirs that nobody else can read or write.
std::error_code linkProblemAt(int folder, const char* name) {
  struct stat link {
  }, named{};
  if (::fstatat(folder, name, &link, AT_SYMLINK_NOFOLLOW) != 0) return {errno, std::generic_category()};
  std::error_code ignored;
  const fs::path at = fs::read_symlink(fmt::format("/proc/self/fd/{}", folder), ignored) / name;
  if (link.st_uid != ::geteuid() || statusAt(folder, name, named, 0) != 0 || named.st_uid != ::geteuid() ||
      !leadsOnlyThroughOwnLinks(at)) {
    return FileRefusal::kForeignLink;
  }
  if (!S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode)) return FileRefusal::kNotPlain;
  if ((named.st_mode & kOthersMay) != 0) return FileRefusal::kOpenToOthers;
  return {};
}

std::mutex gFaultMutex;
WriteFault gWriteFault;

std::function<timespec()> gDiskClock;

void dateAsTheDiskClockSays(int descriptor) {
  const std::scoped_lock lock(gFaultMutex);
  if (!gDiskClock) return;
  const timespec time = gDiskClock();
  const std::array<timespec, 2> times{time, time};
  ::futimens(descriptor, times.data());
}

std::error_code writeFault(const fs::path& path, size_t size) {
  const std::scoped_lock lock(gFaultMutex);
  return gWriteFault ? gWriteFault(path, size) : std::error_code();
}

/// Opens the folder, making what is missing of it. Links are followed freely in its first `followed` parts only; below
/// them only a link that linkProblemAt() lets by.
Descriptor openFolder(const fs::path& folder, size_t followed, std::error_code& error, mode_t mode = kFolderMode) {
  Descriptor current(folder.root_path(), O_RDONLY | O_DIRECTORY);
  size_t depth = 1;
  for (const fs::path& part : folder.relative_path()) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (++depth > followed ? O_NOFOLLOW : 0);
    Descriptor next;
    for (int tries = 0; tries < kTries; ++tries) {
      next = Descriptor(::openat(current.get(), part.c_str(), flags));
      if (next) break;
      const int failure = errno;
      if (failure == ENOENT) {
        if (::mkdirat(current.get(), part.c_str(), mode) != 0 && errno != EEXIST) break;
        continue;
      }
      if ((failure == ELOOP || failure == ENOTDIR) && (flags & O_NOFOLLOW) && isLinkAt(current.get(), part.c_str())) {
        if ((error = linkProblemAt(current.get(), part.c_str()))) return Descriptor();
        next = Descriptor(::openat(current.get(), part.c_str(), flags & ~O_NOFOLLOW));
        if (next) break;
      }
      errno = failure;
      break;
    }
    if (!next) {
      failed(error);
      return next;
    }
    current = std::move(next);
  }
  return current;
}

/// The open folder that a file is to be written in, and the file's name in it.
struct Place {
  Descriptor folder;
  fs::path path;
  std::string name;
  Modes modes;
  /// The name as the caller gave it, and the kept folder that it lies below, if any.
  fs::path asked;
  std::optional<Keeper> keeper;
};

/// Tells the kept folder, if any, of the file that the write has left at the name.
void tellWritten(const Place& place, int descriptor, bool inPlace) {
  if (!place.keeper || !place.keeper->wrote) return;
  place.keeper->wrote(place.asked.lexically_relative(place.keeper->folder), descriptor, inPlace);
}

/// Where the file's bytes go: a link of the player's that names a file of theirs stands for that file.
std::optional<Place> placeOf(const fs::path& file, std::error_code& error, Modes modes = {}, int hops = 0) {
  Place place{.path = normalised(file), .modes = modes};
  place.name = place.path.filename().string();
  size_t followed = SIZE_MAX;
  if (const auto keeper = keeperOf(place.path)) {
    if (const std::error_code refusal = keeper->mayWrite()) {
      error = refusal;
      return std::nullopt;
    }
    followed = depthOf(keeper->folder);
  }
  place.folder = openFolder(place.path.parent_path(), followed, error, modes.folder);
  if (!place.folder) return std::nullopt;
  if (!isLinkAt(place.folder.get(), place.name.c_str())) return place;
  if ((error = linkProblemAt(place.folder.get(), place.name.c_str()))) return std::nullopt;
  std::array<char, PATH_MAX> target{};
  const ssize_t size = ::readlinkat(place.folder.get(), place.name.c_str(), target.data(), target.size() - 1);
  if (size <= 0 || hops >= kLinkHops) {
    failed(error, size <= 0 ? errno : ELOOP);
    return std::nullopt;
  }
  return placeOf(place.path.parent_path() / std::string_view(target.data(), size), error, modes, hops + 1);
}

/// Where the file's bytes go, and what is told of the write.
std::optional<Place> placeFor(const fs::path& file, std::error_code& error, Modes modes = {}) {
  auto place = placeOf(file, error, modes);
  if (!place) return place;
  place->asked = normalised(file);
  place->keeper = keeperOf(place->asked);
  return place;
}

/// Made anew and by this call alone: whatever stood at the name is removed first, unless it is a folder. Only the
/// game's own temporary names are made so.
Descriptor createExclusive(const Place& place, const std::string& name) {
  for (int tries = 0; tries < kTries; ++tries) {
    Descriptor file(::openat(place.folder.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             place.modes.file));
    if (file) {
      if (place.modes.isPrivate) changeModeAt(file.get(), "", place.modes.file);
      return file;
    }
    if (errno != EEXIST || ::unlinkat(place.folder.get(), name.c_str(), 0) != 0) break;
  }
  return Descriptor();
}

/// A file of the player's with a second name, as a snapshot made of hard links leaves it, is copied to a name of its
/// own before it is written in place: the other name keeps what it held.
bool giveOwnCopy(const Place& place, std::error_code& error) {
  const Descriptor file(
      ::openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink < 2 ||
      status.st_uid != ::geteuid()) {
    return true;
  }
  const std::string temporary = place.name + ".writing~";
  const Descriptor copy = createExclusive(place, temporary);
  const auto bytes = file.readAll();
  if (!copy || !bytes || !copy.writeAll(*bytes) || !copy.sync() ||
      ::renameat(place.folder.get(), temporary.c_str(), place.folder.get(), place.name.c_str()) != 0) {
    const int failure = errno;
    ::unlinkat(place.folder.get(), temporary.c_str(), 0);
    // A disk without room is this refusal's to tell; any other cause is the system's.
    if (isDiskFull({failure, std::generic_category()})) return refused(error, FileRefusal::kLinked);
    return failed(error, failure);
  }
  place.folder.sync();
  return true;
}

/// Opens the name without following a link or waiting on a pipe. What is not a plain file of the player's is refused.
Descriptor openInPlace(const Place& place, int flags, std::error_code& error) {
  if (!giveOwnCopy(place, error)) return Descriptor();
  Descriptor file(
      ::openat(place.folder.get(), place.name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode));
  if (file && isOwnPlainFile(file.get(), true, error)) {
    tellWritten(place, file.get(), true);
    return file;
  }
  if (file) return Descriptor();
  // A pipe that nobody reads, opened to be written.
  if (errno == ENXIO) {
    refused(error, FileRefusal::kNotPlain);
  } else if (errno == ELOOP) {
    // Planted since placeOf() looked.
    refused(error, FileRefusal::kForeignLink);
  } else {
    failed(error);
  }
  return Descriptor();
}

bool writeAtomic(const fs::path& path, std::string_view bytes, std::error_code& error, Modes modes) {
  error = writeFault(path, bytes.size());
  if (error) return false;
  const auto place = placeFor(path, error, modes);
  if (!place) return false;
  const int folder = place->folder.get();
  const std::string temporary = place->name + ".writing~";
  const Descriptor file = createExclusive(*place, temporary);
  if (!file.writeAll(bytes) || !file.sync()) {
    failed(error);
    ::unlinkat(folder, temporary.c_str(), 0);
    return false;
  }
  dateAsTheDiskClockSays(file.get());
  // Only a link planted since placeOf() looked would be replaced here: what it names is left as it was.
  if (isLinkAt(folder, place->name.c_str())) {
    ::unlinkat(folder, temporary.c_str(), 0);
    return refused(error, FileRefusal::kForeignLink);
  }
  if (::renameat(folder, temporary.c_str(), folder, place->name.c_str()) != 0) {
    failed(error);
    ::unlinkat(folder, temporary.c_str(), 0);
    return false;
  }
  place->folder.sync();
  tellWritten(*place, file.get(), false);
  return true;
}

}  // namespace

std::error_code make_error_code(FileRefusal refusal) {
  static const RefusalCategory category;
  return {static_cast<int>(refusal), category};
}

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code ignored;
  return readFile(path, ignored);
}

std::optional<std::string> readFile(const fs::path& path, std::error_code& error) {
  error.clear();
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (!file) {
    failed(error);
    return std::nullopt;
  }
  if (!isOwnPlainFile(file.get(), false, error)) return std::nullopt;
  auto bytes = file.readAll();
  if (!bytes) failed(error);
  return bytes;
}

std::optional<std::string> readUpTo(const fs::path& path, size_t limit, std::error_code& error) {
  error.clear();
  const Descriptor file(path, O_RDONLY);
  if (!file) {
    failed(error);
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 65536> chunk;
  for (ssize_t count; (count = ::read(file.get(), chunk.data(), chunk.size())) != 0;) {
    if (count < 0 && errno != EINTR) {
      failed(error);
      return std::nullopt;
    }
    if (count > 0) bytes.append(chunk.data(), count);
    if (bytes.size() > limit) {
      refused(error, FileRefusal::kTooLarge);
      return std::nullopt;
    }
  }
  return bytes;
}

std::error_code ownFileProblem(const fs::path& path, bool narrows, bool leadsToOwn) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return {errno, std::generic_category()};
  if (S_ISLNK(status.st_mode)) {
    // Judged by what it names, which is never narrowed: it may be any file of the player's, anywhere.
    if (status.st_uid != ::geteuid() || statusAt(AT_FDCWD, path.c_str(), status, 0) != 0) {
      return FileRefusal::kForeignLink;
    }
    if (status.st_uid != ::geteuid() || !leadsOnlyThroughOwnLinks(path)) return FileRefusal::kForeignLink;
    // Where the game could read but never save, every save after the start would fail.
    std::error_code error;
    const fs::path named = fs::canonical(path, error);
    if (error || ::access((S_ISDIR(status.st_mode) ? named : named.parent_path()).c_str(), W_OK) != 0) {
      return FileRefusal::kLinkedAway;
    }
    narrows = narrows && leadsToOwn;
  } else if (statusAt(AT_FDCWD, path.c_str(), status, AT_SYMLINK_NOFOLLOW) != 0) {
    return {errno, std::generic_category()};
  }
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return FileRefusal::kNotPlain;
  if (status.st_uid != ::geteuid()) return FileRefusal::kForeign;
  if (!narrows) return (status.st_mode & kOthersMay) != 0 ? FileRefusal::kOpenToOthers : std::error_code();
  return narrowAt(AT_FDCWD, path.c_str(), status);
}

std::error_code ownFileProblem(int descriptor) {
  std::error_code error;
  isOwnPlainFile(descriptor, true, error);
  return error;
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  return writeFileAtomic(path, bytes, ignored);
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes, std::error_code& error) {
  return writeAtomic(path, bytes, error, {});
}

bool writeBuiltFile(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  return writeAtomic(path, bytes, ignored, {.file = kBuiltFileMode, .folder = kBuiltFolderMode, .isPrivate = false});
}

bool isDiskFull(const std::error_code& error) {
  return error == std::errc::no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category());
}

void setWriteFault(WriteFault fault) {
  const std::scoped_lock lock(gFaultMutex);
  gWriteFault = std::move(fault);
}

void setDiskClock(std::function<timespec()> clock) {
  const std::scoped_lock lock(gFaultMutex);
  gDiskClock = std::move(clock);
}

void setFixedModes(std::optional<FixedModes> modes) {
  const std::scoped_lock lock(gModesMutex);
  gFixedModes = std::move(modes);
}

bool makeFolder(const fs::path& folder, std::error_code& error) {
  error.clear();
  const fs::path whole = normalised(folder);
  const auto keeper = keeperOf(whole);
  if (keeper) {
    if (const std::error_code refusal = keeper->mayWrite()) {
      error = refusal;
      return false;
    }
  }
  return static_cast<bool>(openFolder(whole, keeper ? depthOf(keeper->folder) : SIZE_MAX, error));
}

bool claimFile(const fs::path& path, bool make) {
  std::error_code ignored;
  return claimFile(path, make, ignored);
}

bool claimFile(const fs::path& path, bool make, std::error_code& error) {
  error.clear();
  const auto place = placeFor(path, error);
  if (!place) return false;
  if (openInPlace(*place, O_RDONLY | (make ? O_CREAT : 0), error)) return true;
  if (!make && error == std::errc::no_such_file_or_directory) {
    // The library's to make under that name.
    tellWritten(*place, -1, true);
    error.clear();
    return true;
  }
  return false;
}

AppendFile::AppendFile(const fs::path& path) : path_(normalised(path)) {
  std::error_code error;
  if (const auto place = placeFor(path_, error)) {
    descriptor_ = openInPlace(*place, O_WRONLY | O_APPEND | O_CREAT, error).release();
  }
  // Refused, not merely kept from writing while another copy holds the folder.
  if (error && error != FileRefusal::kTaken) {
    fmt::print(stderr, "cannot write {}: {}\n", path_.string(), error.message());
  }
}

AppendFile::~AppendFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool AppendFile::append(std::string_view bytes) const {
  // A log kept open in a folder that another copy of the game has since taken is that copy's to write in now.
  if (const auto keeper = keeperOf(path_); keeper && keeper->mayWrite()) return false;
  return writeAll(descriptor_, bytes);
}

bool appendToFile(const fs::path& path, std::string_view bytes) { return AppendFile(path).append(bytes); }

void keepFolder(const fs::path& folder, std::function<std::error_code()> mayWrite, Wrote wrote) {
  const std::scoped_lock lock(keepersMutex);
  keepers.push_back({normalised(folder), std::move(mayWrite), std::move(wrote)});
}

void releaseFolder(const fs::path& folder) {
  const std::scoped_lock lock(keepersMutex);
  const auto kept = std::ranges::find(keepers, normalised(folder), &Keeper::folder);
  if (kept != keepers.end()) keepers.erase(kept);
}

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool isSafeRelativePath(std::string_view name) {
  return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F || c == '\\'; }) &&
         std::ranges::none_of(split(name, "/"),
                              [](const std::string& s) { return s.empty() || s == "." || s == ".."; });
}

}  // namespace lumora
