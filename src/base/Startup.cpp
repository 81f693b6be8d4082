#include "base/Startup.h"

#include <cctype>
#include <cerrno>
#include <system_error>
#include <utility>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Text.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

std::string reason(int error) { return std::generic_category().message(error); }

/// The library's texts speak of its counts and types ("1 required TEXT missing"); the player needs the option and
/// what it takes.
std::string plainWords(const CLI::App& options, const CLI::ParseError& error) {
  std::string text = error.what();
  const size_t colon = text.find(": ");
  if (colon == text.npos) return text;
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    // In the order given: the library's own text lists them backwards.
    return fmt::format("this program takes no {}; --help lists what it takes", join(options.remaining(), " "));
  }
  const CLI::Option* option = options.get_option_no_throw(text.substr(0, colon));
  if (!option || !dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return text;
  std::string takes = option->get_description();
  if (!takes.empty()) takes[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(takes[0])));
  const std::string name = option->get_name();
  if (text.ends_with("missing")) return fmt::format("{} needs a value: {}", name, takes);
  return fmt::format("{} is given more than once; give it once: {}", name, takes);
}

class FolderInUse : public StartupError {
 public:
  using StartupError::StartupError;
};

}  // namespace

std::string refusalBoxText(std::string_view reason) {
  // Some 500 pixels in the box's font.
  constexpr size_t kLine = 60;
  std::vector<std::string> lines;
  const auto add = [&lines](std::string_view word) {
    const bool isPath = word.find('/') != word.npos;
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() <= kLine) {
      lines.back() += ' ';
    } else if (!lines.back().empty()) {
      lines.emplace_back();
    }
    while (word.size() > kLine) {
      size_t cut = word.rfind('/', kLine - 1);
      cut = cut == word.npos || cut == 0 ? kLine : cut + 1;
      // Never inside a letter of several bytes.
      while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
      lines.back() = word.substr(0, cut);
      lines.emplace_back();
      word.remove_prefix(cut);
    }
    lines.back() += word;
    // What a path is followed by is the reason, which then has a line of its own.
    if (isPath && word.ends_with(':')) lines.emplace_back();
  };
  const std::vector<std::string> clauses = split(reason, "; ");
  for (size_t i = 0; i < clauses.size(); ++i) {
    lines.emplace_back();
    for (const std::string& word : split(clauses[i], " ")) add(word);
    if (lines.back().empty() && lines.size() > 1) lines.pop_back();
    if (i + 1 < clauses.size()) lines.back() += ';';
  }
  std::string text = join(lines, "\n");
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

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
    return refuse(plainWords(options, error));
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

Settings settingsOption(const std::optional<std::string>& file) {
  if (!file) return Settings::load();
  try {
    return Settings::load(*file);
  } catch (const ResourceError& error) {
    throw StartupError(fmt::format("--settings {}", error.what()));
  }
}

namespace {

/// The data folder itself, without what is in it: made when missing, the player's, and narrowed to them alone.
void checkFolderItself(const fs::path& folder) {
  std::error_code error;
  if (!makeFolder(folder, error)) {
    throw StartupError(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
  }
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) {
    throw StartupError(fmt::format("cannot use the data folder {}: {}", folder.string(), reason(errno)));
  }
  if (status.st_uid != ::geteuid()) {
    throw StartupError(
        fmt::format("the data folder {} belongs to another user; give a folder of your own with "
                    "--data-dir, or have it made yours (chown)",
                    folder.string()));
  }
  // Earlier builds left it open to every user, and so may whoever made it for the game. One on a disk mounted
  // read-only is refused below for that; only one that others may write must be narrowed first.
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(folder.c_str(), status.st_mode & S_IRWXU) != 0 &&
      (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    throw StartupError(
        fmt::format("cannot narrow the data folder {}, which other users may write: {}; make it yours "
                    "alone (chmod 700)",
                    folder.string(), reason(errno)));
  }
}

}  // namespace

void checkDataFolder(const fs::path& folder) {
  checkFolderItself(folder);
  std::error_code error;
  const auto refuse = [](const fs::path& path, const std::string& why) {
    return StartupError(fmt::format("cannot use {}: {}", path.string(), why));
  };
  for (auto entry = fs::recursive_directory_iterator(folder, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    const fs::path& path = entry->path();
    if (const std::error_code problem = ownFileProblem(path)) throw refuse(path, problem.message());
    if (entry->symlink_status(error).type() != fs::file_type::regular) continue;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
      throw refuse(path, fmt::format("{}; the game writes over no file that it cannot read: make it readable to you "
                                     "(chmod u+r) or move it out of the data folder",
                                     reason(errno)));
    }
    ::close(descriptor);
  }
  if (error) throw StartupError(fmt::format("cannot read the data folder {}: {}", folder.string(), error.message()));
}

int FolderLock::take(bool walk) const {
  if (walk) {
    checkDataFolder(folder_);
  } else {
    checkFolderItself(folder_);
  }
  const auto unwritable = [&] {
    return StartupError(fmt::format("cannot write in the data folder {}: {}", folder_.string(), reason(errno)));
  };
  // The lock file may be left from an earlier run in a folder that has since been made read-only.
  if (::access(folder_.c_str(), W_OK) != 0) throw unwritable();
  const fs::path file = folder_ / kFileName;
  // Not handed to any program that the game starts, which would keep the folder after the game had ended.
  // Nor waiting on a pipe planted at the name.
  constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int descriptor = ::open(file.c_str(), kFlags, 0600);
  // A link would have the lock made wherever it points.
  std::error_code error;
  if (descriptor < 0 && errno == ELOOP && fs::is_symlink(file, error) && ::unlink(file.c_str()) == 0) {
    fmt::print(stderr, "{} was a link; the game writes through no link, so it is removed\n", file.string());
    descriptor = ::open(file.c_str(), kFlags, 0600);
  }
  if (descriptor < 0) throw unwritable();
  if (const std::error_code problem = ownFileProblem(descriptor)) {
    ::close(descriptor);
    throw StartupError(fmt::format("cannot use {}: {}", file.string(), problem.message()));
  }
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

namespace {

std::optional<std::pair<uint64_t, uint64_t>> idOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair<uint64_t, uint64_t>(status.st_dev, status.st_ino);
}

bool isLater(const timespec& time, const timespec& than) {
  return time.tv_sec != than.tv_sec ? time.tv_sec > than.tv_sec : time.tv_nsec > than.tv_nsec;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : folder_(folder), descriptor_(take()) {
  folderId_ = idOf(folder_).value_or(folderId_);
  keepFolder(folder_, [this] { return refusal(); });
}

std::optional<std::string> FolderLock::takenBy() const {
  const auto folder = idOf(folder_);
  // A copy that had started on the path since would have made the folder again.
  if (!folder) return std::nullopt;
  // Moved into place or linked there: another farm, whose saves must not be mixed with this one's.
  if (*folder != folderId_) return "another folder stands at its place";
  struct stat there {};
  if (::lstat((folder_ / kFileName).c_str(), &there) == 0) return fmt::format("{} is another copy's", kFileName);
  if (errno != ENOENT) return std::nullopt;
  // The lock's file has gone, and its deletion is the last change of the file that this copy still holds open. A copy
  // that started meanwhile and has ended, its lock deleted too, has written its saves in the folder since.
  struct stat mine {};
  if (::fstat(descriptor_, &mine) != 0) return std::nullopt;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    struct stat status {};
    if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (isLater(status.st_mtim, mine.st_ctim) || isLater(status.st_ctim, mine.st_ctim)) {
      return fmt::format("{} has been written since {} was deleted", entry.path().filename().string(), kFileName);
    }
  }
  return std::nullopt;
}

std::error_code FolderLock::refusal() {
  const std::scoped_lock lock(mutex_);
  if (displaced_) return FileRefusal::kTaken;
  struct stat mine {
  }, there{};
  // A snapshot of the folder restored with hard links has this lock's file too, but holds another farm.
  if (::fstat(descriptor_, &mine) == 0 && ::lstat((folder_ / kFileName).c_str(), &there) == 0 &&
      mine.st_dev == there.st_dev && mine.st_ino == there.st_ino && idOf(folder_) == folderId_) {
    return {};
  }
  // Gone from its path while the lock's file still has a name: moved away with the whole farm, not deleted. A folder
  // made anew there would get only the files saved next, a farm that names no player.
  if (!idOf(folder_) && mine.st_nlink > 0) {
    if (std::string reason =
            fmt::format("the data folder {} has been moved; nothing is saved until it is back", folder_.string());
        reason != refusal_) {
      fmt::print(stderr, "{}\n", reason);
      refusal_ = std::move(reason);
    }
    return std::make_error_code(std::errc::no_such_file_or_directory);
  }
  if (const auto cause = takenBy()) {
    // Its saves are the newer ones from now on, also once it has ended.
    displaced_ = true;
    fmt::print(stderr,
               "another copy of the game has taken the data folder {} ({}); this one writes nothing more there\n",
               folder_.string(), *cause);
    return FileRefusal::kTaken;
  }
  try {
    // What is in the folder was looked through at the start, and each write checks its own file: a file of the
    // player's elsewhere in the folder that the start would refuse must not stop every later save.
    const int descriptor = take(false);
    ::close(std::exchange(descriptor_, descriptor));
    folderId_ = idOf(folder_).value_or(folderId_);
    fmt::print(stderr, "the lock of the data folder {} had gone; it is taken again\n", folder_.string());
    return {};
  } catch (const FolderInUse&) {
    displaced_ = true;
    fmt::print(stderr, "another copy of the game has taken the data folder {}; this one writes nothing more there\n",
               folder_.string());
    return FileRefusal::kTaken;
  } catch (const StartupError& error) {
    // Tried again at each write; said again only when the reason changes.
    if (std::string reason = error.what(); reason != refusal_) {
      fmt::print(stderr, "{}\n", reason);
      refusal_ = std::move(reason);
    }
    // The folder itself is refused, as a save in it would be.
    return std::make_error_code(std::errc::permission_denied);
  }
}

FolderLock::~FolderLock() {
  releaseFolder(folder_);
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace lumora
