// What a program checks before it starts on a data folder: that its options can serve, and that no other copy of the
// game is using the folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/Settings.h"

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
/// The folder is the player's alone. Each write below it first checks that the lock is still this process's. One that
/// was deleted with its file or its folder is taken again, unless another copy has written in the folder since; a lock
/// file that is not this one's, or another folder at the path, means that another copy has the farm, and nothing more
/// is written there.
class FolderLock {
 public:
  /// The file in the folder that the lock is taken on.
  static constexpr std::string_view kFileName = "lumora.lock";

  /// Checks the folder as checkDataFolder() does. Throws a StartupError when it cannot be used or written to, or is in
  /// use.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  /// Why nothing may be written in the folder now, or nothing when it is still this process's, taking the lock again
  /// where it has gone.
  std::error_code refusal();
  /// Why the lock that is not at its place any more may not be taken again, or nothing when it may.
  std::optional<std::string> takenBy() const;
  /// The lock file, opened and locked anew, once the folder has been checked; with `walk`, all that is in it too.
  /// Throws a StartupError.
  int take(bool walk = true) const;

  std::filesystem::path folder_;
  std::mutex mutex_;
  int descriptor_ = -1;
  /// The folder that the lock was taken in, by device and inode: another one at the path is another farm.
  std::pair<uint64_t, uint64_t> folderId_;
  bool displaced_ = false;
  /// The last reason why the lock could not be taken again, said once.
  std::string refusal_;
};

}  // namespace lumora
