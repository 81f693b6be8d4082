#include "base/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include "base/Text.h"

namespace lumora {
namespace {

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  std::optional<std::string> readAll() const {
    std::string bytes;
    std::array<char, 65536> chunk;
    for (ssize_t count; (count = ::read(fd_, chunk.data(), chunk.size())) != 0;) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
  }

  bool writeAll(std::string_view bytes) const {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
      const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return true;
  }

  bool sync() const { return ::fsync(fd_) == 0; }

 private:
  int fd_;
};

/// errno is read at once, before a later call can change it.
bool failed(std::error_code& error) {
  error = std::error_code(errno, std::generic_category());
  return false;
}

bool writeDurably(const std::filesystem::path& path, std::string_view bytes, std::error_code& error) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.writeAll(bytes) || !file.sync()) return failed(error);
  return true;
}

std::mutex gFaultMutex;
WriteFault gWriteFault;

std::error_code writeFault(const std::filesystem::path& path, size_t size) {
  const std::scoped_lock lock(gFaultMutex);
  return gWriteFault ? gWriteFault(path, size) : std::error_code();
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) { return Descriptor(path, O_RDONLY).readAll(); }

bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  return writeFileAtomic(path, bytes, ignored);
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error) {
  error = writeFault(path, bytes.size());
  if (error) return false;
  std::error_code ignored;  // A directory that could not be made shows when the file is opened.
  const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
  std::filesystem::create_directories(directory, ignored);

  const std::filesystem::path temporary = path.string() + ".writing~";
  const bool written =
      writeDurably(temporary, bytes, error) && (std::rename(temporary.c_str(), path.c_str()) == 0 || failed(error));
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  Descriptor(directory, O_RDONLY | O_DIRECTORY).sync();
  return true;
}

bool isDiskFull(const std::error_code& error) {
  return error == std::errc::no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category());
}

void setWriteFault(WriteFault fault) {
  const std::scoped_lock lock(gFaultMutex);
  gWriteFault = std::move(fault);
}

bool isFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool isSafeRelativePath(std::string_view name) {
  return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F || c == '\\'; }) &&
         std::ranges::none_of(split(name, "/"),
                              [](const std::string& s) { return s.empty() || s == "." || s == ".."; });
}

}  // namespace lumora
