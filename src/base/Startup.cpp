#include "base/Startup.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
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

/// The system's reason, and what to do where it is a full disk or one that takes no writes.
std::string reasonWithAdvice(int error) {
  if (error == EROFS) {
    return fmt::format("{}; its disk is mounted read-only: give a folder on a disk that can be written with --data-dir",
                       reason(error));
  }
  if (!isDiskFull({error, std::generic_category()})) return reason(error);
  return fmt::format("{}; make room on its disk (delete what you do not need) and start again", reason(error));
}

/// Whether the folder lies in the home of a user other than this one: where $HOME says, or where the owner's is.
bool isInAnothersHome(const fs::path& folder, uid_t owner) {
  std::error_code ignored;
  const auto contains = [&](const char* home) {
    if (!home || home[0] != '/') return false;
    const fs::path whole = fs::weakly_canonical(home, ignored);
    if (whole == whole.root_path()) return false;
    const auto [inHome, inFolder] = std::mismatch(whole.begin(), whole.end(), folder.begin(), folder.end());
    return inHome == whole.end();
  };
  struct stat status {};
  if (const char* home = std::getenv("HOME");
      home && contains(home) && ::stat(home, &status) == 0 && status.st_uid != ::geteuid()) {
    return true;
  }
  const passwd* user = ::getpwuid(owner);
  return user && contains(user->pw_dir);
}

/// What must be made of the data folder, from the folder itself up to the first that is missing. Made in another
/// user's home, it would be this user's there and stop that user's own programs, so such a start is refused before
/// anything is made.
std::vector<fs::path> foldersToMake(const fs::path& folder) {
  std::error_code ignored;
  const fs::path whole = fs::weakly_canonical(fs::absolute(folder, ignored), ignored);
  std::vector<fs::path> missing;
  fs::path existing = whole;
  while (existing != existing.root_path() && !fs::exists(fs::symlink_status(existing, ignored))) {
    missing.push_back(existing);
    existing = existing.parent_path();
  }
  struct stat status {};
  if (!missing.empty() && ::stat(existing.c_str(), &status) == 0 && status.st_uid != ::geteuid() &&
      isInAnothersHome(existing, status.st_uid)) {
    const passwd* user = ::getpwuid(status.st_uid);
    throw StartupError(fmt::format(
        "the data folder {} would be made in {}, which is in the home of another user{}{}; start the game as that "
        "user, or give a folder of your own with --data-dir",
        folder.string(), existing.string(), user ? " " : "", user ? user->pw_name : ""));
  }
  return missing;
}

/// The data folder itself, without what is in it: made when missing, the player's, and narrowed to them alone.
void checkFolderItself(const fs::path& folder) {
  const std::vector<fs::path> missing = foldersToMake(folder);
  // A refused start leaves no empty folder behind.
  const auto refuse = [&missing](const std::string& reason) {
    for (const fs::path& made : missing) {
      std::error_code ignored;
      fs::remove(made, ignored);
    }
    return StartupError(reason);
  };
  const auto anothers = [&folder] {
    return fmt::format(
        "the data folder {} belongs to another user; give a folder of your own with --data-dir, or have it made "
        "yours (chown)",
        folder.string());
  };
  std::error_code error;
  struct stat status {};
  if (!makeFolder(folder, error)) {
    if (::lstat(folder.c_str(), &status) == 0 && status.st_uid != ::geteuid()) throw refuse(anothers());
    const std::string why =
        error.category() == std::generic_category() ? reasonWithAdvice(error.value()) : error.message();
    throw refuse(
        fmt::format("cannot make the data folder {}: {}{}", folder.string(), why,
                    error == std::errc::permission_denied ? "; give a folder of your own with --data-dir" : ""));
  }
  if (::stat(folder.c_str(), &status) != 0) {
    throw refuse(fmt::format("cannot use the data folder {}: {}", folder.string(), reason(errno)));
  }
  if (status.st_uid != ::geteuid()) throw refuse(anothers());
  // Earlier builds left it open to every user, and so may whoever made it for the game: it is narrowed. A disk that
  // keeps no modes cannot keep the farm from other users, and is said to be one before anything is written there.
  if (ownFileProblem(fs::canonical(folder, error)) == FileRefusal::kExposed) {
    throw refuse(fmt::format(
        "the data folder {} is on a disk that keeps no private files: other users could read or change your farm "
        "and your account, and the game cannot narrow it to you alone; keep your farm on another disk and give its "
        "folder with --data-dir",
        folder.string()));
  }
}

/// "a, b and c", of at most a few names: the rest are counted.
std::string names(const std::vector<fs::path>& paths) {
  constexpr size_t kShown = 5;
  std::vector<std::string> shown;
  for (size_t i = 0; i < std::min(paths.size(), kShown); ++i) shown.push_back(paths[i].string());
  if (paths.size() > kShown) shown.push_back(fmt::format("{} more", paths.size() - kShown));
  const std::string last = shown.back();
  shown.pop_back();
  return shown.empty() ? last : fmt::format("{} and {}", join(shown, ", "), last);
}

}  // namespace

void checkDataFolder(const fs::path& folder) {
  checkFolderItself(folder);
  // All that must be refused is named at once, each reason with the entries that it holds for.
  std::vector<std::pair<std::string, std::vector<fs::path>>> refusals;
  const auto refuse = [&refusals](const fs::path& path, std::string why) {
    const auto same = std::ranges::find(refusals, why, &std::pair<std::string, std::vector<fs::path>>::first);
    if (same != refusals.end()) {
      same->second.push_back(path);
    } else {
      refusals.emplace_back(std::move(why), std::vector{path});
    }
  };
  // A link of the player's to a folder is walked as that folder, once, however many links lead to it.
  std::set<std::pair<dev_t, ino_t>> walked;
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) walked.emplace(status.st_dev, status.st_ino);
  // What lies below a folder that a link leads to is judged, not narrowed: the link may lead among the player's
  // other files.
  int linkedDepth = -1;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    const fs::path& path = entry->path();
    if (entry.depth() <= linkedDepth) linkedDepth = -1;
    // The stand-in's folder is the game's own wherever the player's link leads: what is in it is narrowed.
    const bool isOwnFolder = entry.depth() == 0 && path.filename() == FolderLock::kStandInFolder;
    if (const std::error_code problem = ownFileProblem(path, linkedDepth < 0, isOwnFolder)) {
      std::error_code ignored;
      const fs::path leadsTo = entry->is_symlink(ignored) ? fs::read_symlink(path, ignored) : fs::path();
      refuse(path, leadsTo.empty() ? problem.message()
                                   : fmt::format("{} (it leads to {})", problem.message(), leadsTo.string()));
      entry.disable_recursion_pending();
      continue;
    }
    if (::stat(path.c_str(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) {
      if (!walked.emplace(status.st_dev, status.st_ino).second) {
        entry.disable_recursion_pending();
      } else if (linkedDepth < 0 && !isOwnFolder && entry->is_symlink(error)) {
        linkedDepth = entry.depth();
      }
      continue;
    }
    // A link here is the player's own, and is opened as the file that it names.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
      refuse(path, fmt::format("{}; the game writes over no file that it cannot read: make it readable to you "
                               "(chmod u+r) or move it out of the data folder",
                               reason(errno)));
    } else {
      ::close(descriptor);
    }
  }
  if (error) throw StartupError(fmt::format("cannot read the data folder {}: {}", folder.string(), error.message()));
  if (refusals.empty()) return;
  std::vector<std::string> parts;
  parts.reserve(refusals.size());
  for (const auto& [why, paths] : refusals) parts.push_back(fmt::format("{}: {}", names(paths), why));
  throw StartupError(fmt::format("cannot use {}", join(parts, "; and ")));
}

int FolderLock::take(bool walk) const {
  if (walk) {
    checkDataFolder(folder_);
  } else {
    checkFolderItself(folder_);
  }
  const auto unwritable = [&] {
    return StartupError(
        fmt::format("cannot write in the data folder {}: {}", folder_.string(), reasonWithAdvice(errno)));
  };
  // The lock file may be left from an earlier run in a folder that has since been made read-only.
  if (::access(folder_.c_str(), W_OK) != 0) throw unwritable();
  const fs::path file = folder_ / kFileName;
  const auto inUse = [&] {
    return FolderInUse(
        fmt::format("another copy of the game is using the data folder {}; close it first", folder_.string()));
  };
  // A lock's file with a second name, as a snapshot of hard links taken while a copy runs leaves it, is still that
  // copy's: asked before it is given a copy of its own below, which nobody would hold.
  struct stat status {};
  const bool linked = walk && ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1;
  if (const int held = linked ? ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1; held >= 0) {
    const bool taken = ::flock(held, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(held);
    if (taken) throw inUse();
  }
  std::error_code error;
  // Made first as the game's other files are: a link of the player's is followed and any other refused, and a file
  // with a second name is given one of its own.
  if (walk && !claimFile(file, true, error)) {
    throw StartupError(fmt::format("cannot use {}: {}", file.string(), error.message()));
  }
  // Not handed to any program that the game starts, which would keep the folder after the game had ended.
  // Nor waiting on a pipe planted at the name.
  int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  if (fs::is_symlink(file, error) && !ownFileProblem(file)) flags &= ~O_NOFOLLOW;
  const int descriptor = ::open(file.c_str(), flags, 0600);
  if (descriptor < 0 && errno == ELOOP) {
    throw StartupError(
        fmt::format("cannot use {}: {}", file.string(), make_error_code(FileRefusal::kForeignLink).message()));
  }
  if (descriptor < 0) throw unwritable();
  if (const std::error_code problem = ownFileProblem(descriptor)) {
    ::close(descriptor);
    throw StartupError(fmt::format("cannot use {}: {}", file.string(), problem.message()));
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int failure = errno;
    ::close(descriptor);
    if (failure == EWOULDBLOCK) throw inUse();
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

std::atomic<uint64_t> gRetakes = 0;

/// The file layer's temporary names: a write that has not ended, whose file is told once it is in place.
constexpr std::string_view kWriting = ".writing~";

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : folder_(folder), unwinding_(std::uncaught_exceptions()) {
  made_ = foldersToMake(folder_);
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder_, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    found_.insert(entry->path());
  }
  // What could not be looked through may hold anything: then nothing in it is taken for this start's.
  foundAll_ = !error || error == std::errc::no_such_file_or_directory;
  try {
    descriptor_ = take();
  } catch (const StartupError&) {
    // Without the lock another copy may be at work in the folder: only the folders that this start made, where they
    // hold nothing, go.
    unmakeFolders();
    throw;
  }
  folderId_ = idOf(folder_).value_or(folderId_);
  for (const auto& [name, file] : filesThere()) {
    known_.insert(file);
    knownByName_[name] = file;
  }
  keepFolder(
      folder_, [this] { return refusal(); },
      [this](const fs::path& name, int descriptor, bool inPlace) {
        const std::scoped_lock lock(mutex_);
        wrote(name, descriptor, inPlace);
      });
}

uint64_t FolderLock::retakes() { return gRetakes; }

FolderLock::Identity FolderLock::identityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

void FolderLock::wrote(const fs::path& name, int descriptor, bool inPlace) {
  // Shared with whoever opens it, and made anew by its library as it likes: known by its name.
  if (inPlace) {
    writtenInPlace_.insert(name);
    return;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return;
  const Identity file = identityOf(status);
  knownByName_[name] = file;
  // An earlier write put back at its place, as a snapshot restores it, is this farm's too; the oldest are forgotten,
  // so that a long game does not hold one for each save.
  if (!known_.insert(file).second) return;
  written_.push_back(file);
  if (written_.size() > kMostWritesKnown) {
    known_.erase(written_.front());
    written_.pop_front();
  }
}

std::vector<std::pair<fs::path, FolderLock::Identity>> FolderLock::filesThere() const {
  std::vector<std::pair<fs::path, Identity>> files;
  // As the start walks it: through the player's links to folders, each folder once.
  std::set<std::pair<dev_t, ino_t>> walked;
  struct stat status {};
  if (::stat(folder_.c_str(), &status) == 0) walked.emplace(status.st_dev, status.st_ino);
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder_, fs::directory_options::follow_directory_symlink, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (::stat(entry->path().c_str(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) {
      if (!walked.emplace(status.st_dev, status.st_ino).second) entry.disable_recursion_pending();
      continue;
    }
    if (!S_ISREG(status.st_mode) || entry->path().filename().string().ends_with(kWriting)) continue;
    files.emplace_back(entry->path().lexically_relative(folder_), identityOf(status));
  }
  return files;
}

bool FolderLock::knows(const fs::path& name, const Identity& file) const {
  if (known_.contains(file)) return true;
  // A copy that keeps the times, as `cp -a` makes one, or a snapshot: the same bytes as far as anyone can tell.
  const auto sameWrite = [&file](const Identity& mine) {
    return mine.size == file.size && mine.seconds == file.seconds && mine.nanoseconds == file.nanoseconds;
  };
  if (name == kFileName) {
    // Any other is another copy's, running or ended.
    struct stat mine {};
    return ::fstat(descriptor_, &mine) == 0 &&
           ((mine.st_dev == file.device && mine.st_ino == file.inode) || sameWrite(identityOf(mine)));
  }
  if (writtenInPlace_.contains(name)) return true;
  const auto byName = knownByName_.find(name);
  return byName != knownByName_.end() && sameWrite(byName->second);
}

std::optional<std::string> FolderLock::takenBy() const {
  for (const auto& [name, file] : filesThere()) {
    if (!knows(name, file)) return fmt::format("{} is not a file that this copy wrote", name.string());
  }
  return std::nullopt;
}

std::error_code FolderLock::refusal() {
  const std::scoped_lock lock(mutex_);
  if (displaced_) return FileRefusal::kTaken;
  struct stat mine {
  }, there{};
  // A snapshot of the folder restored with hard links has this lock's file too, but may hold another farm. The lock's
  // file may be reached through a link of the player's.
  const auto folder = idOf(folder_);
  const bool lockThere = ::fstat(descriptor_, &mine) == 0 && ::stat((folder_ / kFileName).c_str(), &there) == 0 &&
                         mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
  if (lockThere && folder == folderId_) return {};
  if (!folder) {
    // Moved away with the whole farm, the lock's file is where the folder went; deleted (or moved to another disk,
    // which copies and deletes), its name is gone, even where a snapshot of hard links keeps a second one. A folder
    // made anew at the path would get only the files saved next, a farm that names no player: not until it is back.
    std::error_code error;
    const std::string name = fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor_), error).string();
    if (!error && !name.ends_with(" (deleted)") && fs::path(name) != folder_ / kFileName) {
      if (std::string reason = fmt::format("the data folder {} has been moved to {}; nothing is saved until it is back",
                                           folder_.string(), fs::path(name).parent_path().string());
          reason != refusal_) {
        fmt::print(stderr, "{}\n", reason);
        refusal_ = std::move(reason);
      }
      return std::make_error_code(std::errc::no_such_file_or_directory);
    }
  } else if (const auto cause = takenBy()) {
    // Its saves are the newer ones from now on, also once it has ended.
    displaced_ = true;
    fmt::print(stderr,
               "another copy of the game has taken the data folder {} ({}); this one writes nothing more there\n",
               folder_.string(), *cause);
    return FileRefusal::kTaken;
  } else if (lockThere) {
    // Such a snapshot with nothing changed, put in the folder's place: its lock's file is the one that this copy holds
    // locked already, which a lock taken anew on it would find taken.
    folderId_ = *folder;
    ++gRetakes;
    return {};
  }
  try {
    // What is in the folder was looked through at the start, and each write checks its own file: a file of the
    // player's elsewhere in the folder that the start would refuse must not stop every later save.
    const int descriptor = take(false);
    ::close(std::exchange(descriptor_, descriptor));
    if (const auto now = idOf(folder_); now && *now != folderId_) {
      folderId_ = *now;
      ++gRetakes;
    }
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

void FolderLock::unmake() {
  // Only what this start made, the innermost first, and only what holds nothing: a file of no bytes (the lock's, and
  // the database that could not be made), a folder left empty.
  std::vector<fs::path> entries;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder_, error);
       foundAll_ && !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (!found_.contains(entry->path())) entries.push_back(entry->path());
  }
  std::ranges::sort(entries, std::greater());
  for (const fs::path& path : entries) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(path, ignored);
    if ((fs::is_regular_file(status) && fs::file_size(path, ignored) == 0) ||
        (fs::is_directory(status) && fs::is_empty(path, ignored))) {
      fs::remove(path, ignored);
    }
  }
  unmakeFolders();
}

void FolderLock::unmakeFolders() {
  for (const fs::path& folder : made_) {
    std::error_code ignored;
    // Never one that holds anything.
    if (!fs::remove(folder, ignored)) break;
  }
}

FolderLock::~FolderLock() {
  // While the lock is still held, so that no copy that starts meanwhile has made anything there.
  if (std::uncaught_exceptions() > unwinding_) unmake();
  releaseFolder(folder_);
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace lumora
