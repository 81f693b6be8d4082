/*
 * Keeps an installed update in one live folder and builds its successor in a folder beside it. An
 * install duplicates the live folder, adds the changed files and the lists, lets the game check
 * the result, and then swaps the folders by two renames, so that the live one is never changed
 * file by file. Whatever a kill leaves is sorted out by recover(), which goes by whether the live
 * folder is there, and which has to run before that folder is read. Downloads collect in a folder
 * of their own, with a list of those finished, until an install has used them.
 */
#include "launch/models/regeng/RegengFolders.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "common/LaunchState.h"
#include "launch/LaunchManager.h"

namespace lumora::launch {
namespace {

namespace fs = std::filesystem;

bool isPresent(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// A path that does not exist counts as removed, so removals can be repeated after a kill.
bool removeAll(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

// A missing `from` fails and changes nothing, which recover() relies on when there is no old
// folder.
bool move(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

/// By a second name where the file system allows it. What stood at `to` is unlinked, never written through.
bool duplicate(const fs::path& from, const fs::path& to, std::error_code& error) {
  makeFolder(to.parent_path(), error);
  // A link needs a free name. The result rests on the last call that ran: the link, or the copy if
  // the link failed.
  fs::remove(to, error);
  fs::create_hard_link(from, to, error);
  if (error) fs::copy_file(from, to, error);
  return !error;
}

bool duplicateTree(const fs::path& from, const fs::path& to, std::error_code& error) {
  // Stops at the first error, of the walk or of a file. Only files are duplicated, so an empty
  // folder is not carried over.
  for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
    if (isFile(entry->path()) && !duplicate(entry->path(), to / entry->path().lexically_relative(from), error)) {
      return false;
    }
  }
  return !error;
}

/// `path` lies in `folder`, or is it.
bool isWithin(const fs::path& path, const fs::path& folder) {
  // "/w/regeng/res" against "/w/regeng" gives "res" and lies within; "/w/regeng_new" gives
  // "../regeng_new" and does not, though it begins with the same letters.
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

/// The search paths as they will be after the swap: the new folder stands where the old one stands, or in front.
SearchPaths afterSwap(const fs::path& live, const fs::path& next) {
  std::vector<fs::path> directories;
  for (const fs::path& directory : runtime().files.directories()) {
    const bool isInstalled = isWithin(directory, live);
    // A search folder below the live one keeps its rank: "/w/regeng/res" becomes
    // "/w/regeng_new/res" at the same position.
    directories.push_back(isInstalled ? next / directory.lexically_normal().lexically_relative(live) : directory);
  }
  if (std::ranges::none_of(directories, [&](const fs::path& directory) { return isWithin(directory, next); })) {
    directories.insert(directories.begin(), next);
  }
  return runtime().files.withDirectories(std::move(directories));
}

/// The name by which the game finds the file: below the deepest search folder that holds it.
std::string resourceName(const SearchPaths& files, const fs::path& file) {
  fs::path name = file;
  for (const fs::path& directory : files.directories()) {
    const fs::path relative = file.lexically_relative(directory.lexically_normal());
    // The shortest relative name comes from the deepest folder: with "/w" and "/w/res" both
    // searched, "/w/res/a.png" becomes "a.png". A file in no search folder keeps its full path.
    if (isWithin(file, directory) && relative.native().size() < name.native().size()) name = relative;
  }
  return name.generic_string();
}

/// Whether the game can read the changed files of the new folder.
bool isSound(const fs::path& live, const fs::path& next, const FileList& changed) {
  const LaunchManager* launcher = LaunchManager::currentOrNull();
  // The check is optional: without a launcher or its hook, the update passes.
  if (!launcher || !launcher->checkUpdateContent) return true;
  const SearchPaths files = afterSwap(live, next);
  std::vector<std::string> names;
  for (const FileRecord& record : changed) names.push_back(resourceName(files, next / record.file));
  const auto fault = launcher->checkUpdateContent(files, names);
  if (fault) fmt::print(stderr, "update not installed: {}\n", *fault);
  return !fault;
}

}  // namespace

std::error_code contentRefused() {
  // Error categories are compared by address, so one static object has to serve every call. The
  // value 1 only has to differ from 0, which would mean success.
  static const class : public std::error_category {
   public:
    const char* name() const noexcept override { return "update content"; }
    std::string message(int /*code*/) const override { return "the game cannot read a file of the update"; }
  } kCategory;
  return {1, kCategory};
}

InstalledFolder::InstalledFolder(const fs::path& writablePath, std::string_view name)
    : live_(writablePath / name),
      next_(writablePath / fmt::format("{}_new", name)),
      previous_(writablePath / fmt::format("{}_old", name)) {}

std::optional<int64_t> InstalledFolder::getRegengVersion() const {
  const auto fields = split(readFile(live_ / kRegengVersionName).value_or(""), ",");
  // An update left by another application version gives nothing: "1.2,57" reads as 57 only while
  // the application is at "1.2".
  if (fields.size() < 2 || fields[0] != LaunchState::kAppVersion) return std::nullopt;
  return parseInteger(fields[1]);
}

Md5Map InstalledFolder::digests() const { return readInstalledFlist(readFile(live_ / kFlistName).value_or("")); }

std::vector<std::string> InstalledFolder::resourceNames(const SearchPaths& files) const {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(live_, error), end; !error && entry != end; entry.increment(error)) {
    // These names are the updater's own only at the top; "res/flist.txt" is a resource like
    // others.
    const bool isOurs = entry.depth() == 0 &&
                        (entry->path().filename() == kFlistName || entry->path().filename() == kRegengVersionName);
    if (!isOurs && isFile(entry->path())) names.push_back(resourceName(files, entry->path()));
  }
  return names;
}

void InstalledFolder::remove() const {
  // The version file first: what a kill leaves of the rest is then not taken for an update.
  removeAll(live_ / kRegengVersionName);
  removeAll(live_);
}

bool InstalledFolder::install(const Update& update, std::error_code& error) const {
  // all_of() stops at the first step that fails. recover() follows either way: after a success it
  // clears the old folder, after a failure the unfinished new one, and it puts the old one back if
  // the second rename failed.
  const bool installed = std::ranges::all_of(installSteps(update, error), [](const Step& step) { return step(); });
  recover();
  return installed;
}

// The steps hold references to `update` and `error`, so they must not outlive the caller's
// arguments.
std::vector<InstalledFolder::Step> InstalledFolder::installSteps(const Update& update, std::error_code& error) const {
  const auto addChanged = [&](const FileRecord& record) {
    return duplicate(update.downloads / record.file, next_ / record.file, error);
  };
  const std::string version = fmt::format("{},{}", LaunchState::kAppVersion, update.resVersion);
  // Leftovers go first, so that the new folder starts empty. The changed files come after the live
  // tree, to replace its files. The game's check stands before the renames, so a refused update
  // leaves the live folder in place. Between the two renames there is no live folder, the one
  // state that has to be turned back.
  return {
      [this] { return removeAll(next_) && removeAll(previous_); },
      [this, &error] { return !isPresent(live_) || duplicateTree(live_, next_, error); },
      [&update, addChanged] { return std::ranges::all_of(update.changed, addChanged); },
      [this, &update, &error] { return writeFileAtomic(next_ / kFlistName, installedFlistText(update.listed), error); },
      [this, version, &error] { return writeFileAtomic(next_ / kRegengVersionName, version, error); },
      [this, &update, &error] {
        if (isSound(live_, next_, update.changed)) return true;
        error = contentRefused();
        return false;
      },
      [this] { return !isPresent(live_) || move(live_, previous_); },
      [this] { return move(next_, live_); }};
}

void InstalledFolder::recover() const {
  // Without a live folder, either a swap stopped halfway and the old one returns, or nothing was
  // installed and the rename does nothing. With one, the swap had not begun or was complete, and
  // the other two folders are leftovers.
  if (!isPresent(live_)) move(previous_, live_);
  // Should a kill leave part of the old folder, a later call might move it back; without its
  // version file it is not taken for an update.
  removeAll(previous_ / kRegengVersionName);
  removeAll(previous_);
  removeAll(next_);
}

void DownloadFolder::remove() const {
  // Results are ignored, so one file that cannot be removed does not hold up the rest.
  for (const Step& step : removeSteps()) step();
}

std::vector<DownloadFolder::Step> DownloadFolder::removeSteps() const {
  std::vector<Step> steps;
  std::error_code error;
  // The walk ends before any step runs, so it never meets a tree that is being deleted. The record
  // is taken out after the other files, and a kill midway leaves it beside what remains.
  for (fs::recursive_directory_iterator entry(path_, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path() != record_ && !entry->is_directory()) {
      steps.emplace_back([file = entry->path()] { return removeAll(file); });
    }
  }
  steps.emplace_back([this] { return removeAll(record_); });
  steps.emplace_back([this] { return removeAll(path_); });
  return steps;
}

bool DownloadFolder::holdsNoFile() const {
  std::error_code error;
  for (fs::recursive_directory_iterator entry(path_, error), end; !error && entry != end; entry.increment(error)) {
    if (!entry->is_directory()) return false;
  }
  // A missing folder holds no file. After any other error the answer is unknown and counts as no,
  // so that nothing is deleted on a guess.
  return !error || error == std::errc::no_such_file_or_directory;
}

bool DownloadFolder::written(bool isWritten, const std::error_code& error) const {
  // A full disk gives up all downloads, finished ones included, to free their space. Other errors
  // leave them for the next run.
  if (!isWritten && isDiskFull(error)) remove();
  return isWritten;
}

std::optional<std::string> DownloadFolder::storedFlist(std::string_view source) const {
  // A missing source differs as well, so a list is kept only beside the very update it was fetched
  // for.
  if (readFile(path_ / kFlistSourceName) != source) deleteFlist();
  return readFile(path_ / kServerFlistName);
}

bool DownloadFolder::storeFlist(std::string_view bytes, std::string_view source, std::error_code& error) const {
  // The old source must be gone before a new list is written, or a kill would leave them side by
  // side. The new source follows its list for the same reason.
  deleteFlist();
  return written(writeFileAtomic(path_ / kServerFlistName, bytes, error) &&
                     writeFileAtomic(path_ / kFlistSourceName, source, error),
                 error);
}

std::optional<int64_t> DownloadFolder::storedVersion() const {
  // The source begins as the version file does.
  const auto fields = split(readFile(path_ / kFlistSourceName).value_or(""), ",");
  if (fields.size() < 2 || fields[0] != LaunchState::kAppVersion) return std::nullopt;
  return parseInteger(fields[1]);
}

void DownloadFolder::deleteFlist() const {
  // storedVersion() reads the source alone, so it should not outlast the list.
  removeAll(path_ / kFlistSourceName);
  removeAll(path_ / kServerFlistName);
}

Md5Map DownloadFolder::openFinishedList() const {
  auto finished = readFinishedFlist(readFile(path_ / kFlistName).value_or(""));
  // Nothing can be appended to a damaged list, so it starts again from the opening. The downloaded
  // files stay.
  if (!finished) writeFileAtomic(path_ / kFlistName, kFlistOpening);
  return std::move(finished).value_or(Md5Map{});
}

bool DownloadFolder::holds(const FileRecord& record) const {
  const auto bytes = readFile(path_ / record.file);
  return bytes && md5Hex(*bytes) == record.md5;
}

bool DownloadFolder::store(const FileRecord& record, std::string_view bytes) const {
  std::error_code ignored;
  return store(record, bytes, ignored);
}

bool DownloadFolder::store(const FileRecord& record, std::string_view bytes, std::error_code& error) const {
  // The file comes before its line, so that the list does not name a download that was never
  // written.
  if (!written(writeFileAtomic(path_ / record.file, bytes, error), error)) return false;
  // Should the note be lost, the next run only fetches the file again.
  appendToFile(path_ / kFlistName, finishedFlistLine(record));
  return true;
}

}  // namespace lumora::launch
