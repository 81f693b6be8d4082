#include "base/Startup.h"

#include <cerrno>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Files.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

std::string reason(int error) { return std::generic_category().message(error); }

class FolderInUse : public StartupError {
 public:
  using StartupError::StartupError;
};

}  // namespace

std::string dataFolderProblem(std::string_view text) {
  if (text.empty()) return "an empty text names no folder; give the folder where your farm is to be kept";
  std::error_code error;
  const fs::file_status status = fs::status(fs::path(text), error);
  if (fs::exists(status) && !fs::is_directory(status)) return fmt::format("{} is a file, not a folder", text);
  return {};
}

std::optional<int> parseOptions(CLI::App& options, int argc, char** argv,
                                const std::function<int(const std::string&)>& refuse) {
  try {
    options.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // --help is one too, and is no failure.
    if (error.get_exit_code() == 0) return options.exit(error);
    return refuse(error.what());
  }
}

std::string settingsFileProblem(std::string_view text) {
  constexpr std::string_view kWanted = "a file that holds a JSON object of keys of config/settings.json";
  if (text.empty()) return fmt::format("an empty text names no file; give {}", kWanted);
  std::error_code error;
  const fs::file_status status = fs::status(fs::path(text), error);
  if (!fs::exists(status)) return fmt::format("{}: no such file; give {}", text, kWanted);
  if (fs::is_directory(status)) return fmt::format("{} is a folder; give {}", text, kWanted);
  return {};
}

int FolderLock::take() const {
  std::error_code error;
  const bool existed = fs::exists(folder_ / kFileName, error) || fs::is_symlink(folder_ / kFileName, error);
  if (!makeFolder(folder_, error)) {
    throw StartupError(fmt::format("cannot make the data folder {}: {}", folder_.string(), error.message()));
  }
  // A folder that the game has used before is its own: earlier builds left it open to every user.
  if (existed) fs::permissions(folder_, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
  const auto unwritable = [&] {
    return StartupError(fmt::format("cannot write in the data folder {}: {}", folder_.string(), reason(errno)));
  };
  // The lock file may be left from an earlier run in a folder that has since been made read-only.
  if (::access(folder_.c_str(), W_OK) != 0) throw unwritable();
  const fs::path file = folder_ / kFileName;
  // Not handed to any program that the game starts, which would keep the folder after the game had ended.
  int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // A link would have the lock made wherever it points.
  if (descriptor < 0 && errno == ELOOP && fs::is_symlink(file, error) && ::unlink(file.c_str()) == 0) {
    fmt::print(stderr, "{} was a link; the game writes through no link, so it is removed\n", file.string());
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  }
  if (descriptor < 0) throw unwritable();
  ::fchmod(descriptor, 0600);
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int failure = errno;
    ::close(descriptor);
    if (failure == EWOULDBLOCK) {
      throw FolderInUse(
          fmt::format("another copy of the game is using the data folder {}; close it first", folder_.string()));
    }
    throw StartupError(fmt::format("cannot lock the data folder {}: {}", folder_.string(), reason(failure)));
  }
  return descriptor;
}

FolderLock::FolderLock(const fs::path& folder) : folder_(folder), descriptor_(take()) {
  keepFolder(folder_, [this] { return holds(); });
}

bool FolderLock::holds() {
  const std::scoped_lock lock(mutex_);
  if (displaced_) return false;
  struct stat mine {}, there {};
  if (::fstat(descriptor_, &mine) == 0 && ::lstat((folder_ / kFileName).c_str(), &there) == 0 &&
      mine.st_dev == there.st_dev && mine.st_ino == there.st_ino) {
    return true;
  }
  try {
    const int descriptor = take();
    ::close(std::exchange(descriptor_, descriptor));
    fmt::print(stderr, "the lock of the data folder {} had gone; it is taken again\n", folder_.string());
    return true;
  } catch (const FolderInUse&) {
    // Its saves are the newer ones from now on.
    displaced_ = true;
    fmt::print(stderr, "another copy of the game has taken the data folder {}; this one writes nothing more there\n",
               folder_.string());
  } catch (const StartupError& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return false;
}

FolderLock::~FolderLock() {
  releaseFolder(folder_);
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace lumora
