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
        return "the file has another name too (a hard link) and the game writes through none; remove it and start "
               "again";
      case FileRefusal::kForeign:
        return "another user owns it or may write in it, and the game opens only your own files; move it out of the "
               "data folder, or make it yours alone (chown, chmod go-w)";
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

constexpr mode_t kOpenToOthers = S_IWGRP | S_IWOTH;

/// Why an open file may not be taken for one of the player's: to be written in place it must be a plain file of the
/// player's with one name. One that the player owns is narrowed rather than refused.
bool isOwnPlainFile(int fd, bool writes, std::error_code& error) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return failed(error);
  if (!S_ISREG(status.st_mode)) return refused(error, FileRefusal::kNotPlain);
  if (!writes) return true;
  if (status.st_uid != ::geteuid()) return refused(error, FileRefusal::kForeign);
  if (status.st_nlink > 1) return refused(error, FileRefusal::kLinked);
  if ((status.st_mode & 07777) != kFileMode && ::fchmod(fd, kFileMode) != 0)
    return refused(error, FileRefusal::kForeign);
  return true;
}

fs::path normalised(const fs::path& path) {
  std::error_code ignored;
  fs::path whole = fs::absolute(path, ignored).lexically_normal();
  return whole.has_filename() || whole == whole.root_path() ? whole : whole.parent_path();
}

struct Keeper {
  fs::path folder;
  std::function<std::error_code()> mayWrite;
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

/// Whoever planted it may have meant the game to write where it points.
void tellRemovedLink(const fs::path& path) {
  const std::string line =
      fmt::format("{} was a link; the game writes through no link, so it is removed\n", path.string());
  std::fputs(line.c_str(), stderr);
}

/// Removes what stands at the name when it is a link, and says so.
bool removeLinkAt(int folder, const char* name, const fs::path& shown) {
  if (!isLinkAt(folder, name) || ::unlinkat(folder, name, 0) != 0) return false;
  tellRemovedLink(shown);
  return true;
}

std::mutex gFaultMutex;
WriteFault gWriteFault;

std::error_code writeFault(const fs::path& path, size_t size) {
  const std::scoped_lock lock(gFaultMutex);
  return gWriteFault ? gWriteFault(path, size) : std::error_code();
}

/// Opens the folder, making what is missing of it. Links are followed in its first `followed` parts only.
Descriptor openFolder(const fs::path& folder, size_t followed, std::error_code& error) {
  Descriptor current(folder.root_path(), O_RDONLY | O_DIRECTORY);
  fs::path walked = folder.root_path();
  size_t depth = 1;
  for (const fs::path& part : folder.relative_path()) {
    walked /= part;
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (++depth > followed ? O_NOFOLLOW : 0);
    Descriptor next;
    for (int tries = 0; tries < kTries; ++tries) {
      next = Descriptor(::openat(current.get(), part.c_str(), flags));
      if (next) break;
      const int failure = errno;
      if (failure == ENOENT) {
        if (::mkdirat(current.get(), part.c_str(), kFolderMode) != 0 && errno != EEXIST) break;
      } else if ((failure != ELOOP && failure != ENOTDIR) || !(flags & O_NOFOLLOW) ||
                 !removeLinkAt(current.get(), part.c_str(), walked)) {
        errno = failure;
        break;
      }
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
};

std::optional<Place> placeOf(const fs::path& file, std::error_code& error) {
  Place place{.path = normalised(file)};
  place.name = place.path.filename().string();
  size_t followed = SIZE_MAX;
  if (const auto keeper = keeperOf(place.path)) {
    if (const std::error_code refusal = keeper->mayWrite()) {
      error = refusal;
      return std::nullopt;
    }
    followed = depthOf(keeper->folder);
  }
  place.folder = openFolder(place.path.parent_path(), followed, error);
  if (!place.folder) return std::nullopt;
  return place;
}

/// Opens the name without following a link or waiting on a pipe; a link there is removed first and said so. What is
/// not a plain file of the player's with one name is refused.
Descriptor openInPlace(const Place& place, int flags, std::error_code& error) {
  for (int tries = 0; tries < kTries; ++tries) {
    Descriptor file(
        ::openat(place.folder.get(), place.name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode));
    if (file) return isOwnPlainFile(file.get(), true, error) ? std::move(file) : Descriptor();
    // A pipe that nobody reads, opened to be written.
    if (errno == ENXIO) {
      refused(error, FileRefusal::kNotPlain);
      return file;
    }
    if (errno != ELOOP || !removeLinkAt(place.folder.get(), place.name.c_str(), place.path)) break;
  }
  failed(error);
  return Descriptor();
}

/// Made anew and by this call alone: whatever stood at the name is removed first, unless it is a folder.
Descriptor createExclusive(const Place& place, const std::string& name) {
  const fs::path shown = place.path.parent_path() / name;
  for (int tries = 0; tries < kTries; ++tries) {
    Descriptor file(
        ::openat(place.folder.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    if (file) {
      ::fchmod(file.get(), kFileMode);
      return file;
    }
    if (errno != EEXIST) break;
    if (!removeLinkAt(place.folder.get(), name.c_str(), shown) && ::unlinkat(place.folder.get(), name.c_str(), 0) != 0)
      break;
  }
  return Descriptor();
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

std::error_code ownFileProblem(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return {errno, std::generic_category()};
  // A link is never followed, and is removed where the game writes.
  if (S_ISLNK(status.st_mode)) return {};
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return FileRefusal::kNotPlain;
  if (status.st_uid != ::geteuid() || (status.st_mode & kOpenToOthers) != 0) return FileRefusal::kForeign;
  return {};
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
  error = writeFault(path, bytes.size());
  if (error) return false;
  const auto place = placeOf(path, error);
  if (!place) return false;
  const int folder = place->folder.get();
  const std::string temporary = place->name + ".writing~";
  const Descriptor file = createExclusive(*place, temporary);
  if (!file.writeAll(bytes) || !file.sync()) {
    failed(error);
    ::unlinkat(folder, temporary.c_str(), 0);
    return false;
  }
  // The rename replaces a link at the name, and never follows it.
  if (isLinkAt(folder, place->name.c_str())) tellRemovedLink(place->path);
  if (::renameat(folder, temporary.c_str(), folder, place->name.c_str()) != 0) {
    failed(error);
    ::unlinkat(folder, temporary.c_str(), 0);
    return false;
  }
  place->folder.sync();
  return true;
}

bool isDiskFull(const std::error_code& error) {
  return error == std::errc::no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category());
}

void setWriteFault(WriteFault fault) {
  const std::scoped_lock lock(gFaultMutex);
  gWriteFault = std::move(fault);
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
  const auto place = placeOf(path, error);
  if (!place) return false;
  if (openInPlace(*place, O_RDONLY | (make ? O_CREAT : 0), error)) return true;
  if (!make && error == std::errc::no_such_file_or_directory) {
    error.clear();
    return true;
  }
  return false;
}

AppendFile::AppendFile(const fs::path& path) : path_(normalised(path)) {
  std::error_code error;
  if (const auto place = placeOf(path_, error)) {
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

void keepFolder(const fs::path& folder, std::function<std::error_code()> mayWrite) {
  const std::scoped_lock lock(keepersMutex);
  keepers.push_back({normalised(folder), std::move(mayWrite)});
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
