// What a program checks before it starts on a data folder: that its options can serve, and that no other copy of the
// game is using the folder.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/Settings.h"

struct stat;

namespace CLI {
class App;
}  // namespace CLI

namespace lumora {

/// A start that cannot go on. The text is one line for the player and names the option, folder or file.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Empty when the text can name a data folder (one that exists or can be made), else why it cannot.
std::string dataFolderProblem(std::string_view text);
/// Empty when the text names a file that can be a settings file, else why it cannot.
std::string settingsFileProblem(std::string_view text);

/// The shipped settings with the player's file over them, if one is given. A fault of the shipped file is the build's;
/// one of the player's file throws a StartupError that names the option, the key and what it takes.
Settings settingsOption(const std::optional<std::string>& file);

/// A refusal as the message box shows it: a clause a line from a capital, and no line so long that the box would
/// stretch past a screen; a long path is broken after one of its slashes.
std::string refusalBoxText(std::string_view reason);

/// Reads the command line into `options`. Empty when the program may go on; else its exit status, once --help has been
/// printed (no failure) or `refuse` has been given the one line that says what is wrong.
std::optional<int> parseOptions(CLI::App& options, int argc, char** argv,
                                const std::function<int(const std::string&)>& refuse);

/// Makes the data folder when it is missing and narrows it to the player alone, as a program that keeps secrets
/// treats its own folder. Throws a StartupError that names the folder, or the file or folder in it, that another user
/// owns or others may write, that is neither a plain file nor a folder, or that cannot be read: a save that cannot be
/// read is never written over.
void checkDataFolder(const std::filesystem::path& folder);

/// Keeps the data folder to this process while it lives: a second game or driver on the folder is refused, as two
/// copies would overwrite each other's saves. The lock is the kernel's, so a killed game leaves none behind.
///
/// The folder is the player's alone. Each write below it first checks that the lock is still this process's. Where
/// the lock's file or the folder has gone, or another folder stands at the path, the lock is taken again only when
/// every file there is one that this copy knows: one that it found at its start or wrote itself, or a copy of one with
/// its name, size and time of change, or one that this copy writes in place under its name (the log, the stand-in's
/// database), and its own lock file. Known by what the files are, never by comparing times, so that a clock set back
/// or a disk that keeps no times cannot make another copy's saves look older. Any other file there means that another
/// copy has the farm, and nothing more is written there. A folder moved away is not made again until it is back.
class FolderLock {
 public:
  /// The file in the folder that the lock is taken on.
  static constexpr std::string_view kFileName = "lumora.lock";
  /// The stand-in's folder in the data folder, which is the game's own wherever a link of the player's leads it.
  static constexpr std::string_view kStandInFolder = "stand-in";

  /// Checks the folder as checkDataFolder() does. Throws a StartupError when it cannot be used or written to, or is in
  /// use. A refused start leaves nothing of what it made that holds nothing: neither its lock nor the folders that it
  /// made, nor an empty file; what was there before is never touched.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  /// Ended by a refusal of the start (an exception on its way), it removes what the start made, as the constructor
  /// does.
  ~FolderLock();

  /// How many times a lock of this process has been taken again in another folder than the one that it held (one made
  /// anew, or a copy of its own farm put in its place). Each store of the farm is then written whole again, so that
  /// the folder holds a whole farm and not only the files saved next.
  static uint64_t retakes();

 private:
  /// A file as its disk shows it: which file, and which write of it.
  struct Identity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
    auto operator<=>(const Identity&) const = default;  // NOLINT(modernize-use-nullptr): Clang 14 misreads the default
  };

  /// Why nothing may be written in the folder now, or nothing when it is still this process's, taking the lock again
  /// where it has gone.
  std::error_code refusal();
  /// The first file in what stands at the folder's path that this copy does not know, or nothing.
  std::optional<std::string> takenBy() const;
  bool knows(const std::filesystem::path& name, const Identity& file) const;
  static Identity identityOf(const struct stat& status);
  /// Told by the file layer of each file written in the folder.
  void wrote(const std::filesystem::path& name, int descriptor, bool inPlace);
  /// Every plain file below the folder, by its name below it, as the start walks it.
  std::vector<std::pair<std::filesystem::path, Identity>> filesThere() const;
  /// The lock file, opened and locked anew, once the folder has been checked; with `walk`, all that is in it too.
  /// Throws a StartupError.
  int take(bool walk = true) const;
  /// What this start made, once it holds nothing of the player's: for a start that is refused, while it holds the
  /// lock.
  void unmake();
  /// The folders that this start made, where they hold nothing.
  void unmakeFolders();

  std::filesystem::path folder_;
  std::mutex mutex_;
  int descriptor_ = -1;
  /// The folder that the lock was taken in, by device and inode: another one at the path is another farm.
  std::pair<uint64_t, uint64_t> folderId_;
  bool displaced_ = false;
  /// The last reason why the lock could not be taken again, said once.
  std::string refusal_;
  /// What this copy found at its start or wrote whole since, by what the files are and by their names.
  std::set<Identity> known_;
  std::map<std::filesystem::path, Identity> knownByName_;
  /// The writes among them, the oldest first, of which the latest kMostWritesKnown are kept.
  static constexpr size_t kMostWritesKnown = 4096;
  std::deque<Identity> written_;
  /// The files that the log or a library writes in place, by their names.
  std::set<std::filesystem::path> writtenInPlace_;
  /// The folders that this start made, the innermost first, and what was in the folder before it.
  std::vector<std::filesystem::path> made_;
  std::set<std::filesystem::path> found_;
  bool foundAll_ = false;
  int unwinding_ = 0;
};

}  // namespace lumora
