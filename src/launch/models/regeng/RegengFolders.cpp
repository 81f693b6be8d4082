#include "launch/models/regeng/RegengFolders.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Text.h"
#include "common/LaunchState.h"

namespace lumora::launch {
namespace {

namespace fs = std::filesystem;

bool isPresent(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool removeAll(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

bool move(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

/// By a second name where the file system allows it. What stood at `to` is unlinked, never written through.
bool duplicate(const fs::path& from, const fs::path& to) {
  std::error_code error;
  makeFolder(to.parent_path(), error);
  fs::remove(to, error);
  fs::create_hard_link(from, to, error);
  if (error) fs::copy_file(from, to, error);
  return !error;
}

bool duplicateTree(const fs::path& from, const fs::path& to) {
  std::error_code error;
  for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
    if (isFile(entry->path()) && !duplicate(entry->path(), to / entry->path().lexically_relative(from))) return false;
  }
  return !error;
}

}  // namespace

InstalledFolder::InstalledFolder(const fs::path& writablePath, std::string_view name)
    : live_(writablePath / name),
      next_(writablePath / fmt::format("{}_new", name)),
      previous_(writablePath / fmt::format("{}_old", name)) {}

std::optional<int64_t> InstalledFolder::getRegengVersion() const {
  const auto fields = split(readFile(live_ / kRegengVersionName).value_or(""), ",");
  if (fields.size() < 2 || fields[0] != LaunchState::kAppVersion) return std::nullopt;
  return parseInteger(fields[1]);
}

Md5Map InstalledFolder::digests() const { return readInstalledFlist(readFile(live_ / kFlistName).value_or("")); }

void InstalledFolder::remove() const {
  // The version file first: what a kill leaves of the rest is then not taken for an update.
  removeAll(live_ / kRegengVersionName);
  removeAll(live_);
}

bool InstalledFolder::install(const Update& update) const {
  const bool installed = std::ranges::all_of(installSteps(update), [](const Step& step) { return step(); });
  recover();
  return installed;
}

std::vector<InstalledFolder::Step> InstalledFolder::installSteps(const Update& update) const {
  const auto addChanged = [&](const FileRecord& record) {
    return duplicate(update.downloads / record.file, next_ / record.file);
  };
  const std::string version = fmt::format("{},{}", LaunchState::kAppVersion, update.resVersion);
  return {[this] { return removeAll(next_) && removeAll(previous_); },
          [this] { return !isPresent(live_) || duplicateTree(live_, next_); },
          [&update, addChanged] { return std::ranges::all_of(update.changed, addChanged); },
          [this, &update] { return writeFileAtomic(next_ / kFlistName, installedFlistText(update.listed)); },
          [this, version] { return writeFileAtomic(next_ / kRegengVersionName, version); },
          [this] { return !isPresent(live_) || move(live_, previous_); },
          [this] { return move(next_, live_); }};
}

void InstalledFolder::recover() const {
  if (!isPresent(live_)) move(previous_, live_);
  removeAll(previous_ / kRegengVersionName);
  removeAll(previous_);
  removeAll(next_);
}

void DownloadFolder::remove() const { removeAll(path_); }

std::optional<std::string> DownloadFolder::storedFlist(std::string_view source) const {
  if (readFile(path_ / kFlistSourceName) != source) deleteFlist();
  return readFile(path_ / kServerFlistName);
}

bool DownloadFolder::storeFlist(std::string_view bytes, std::string_view source) const {
  deleteFlist();
  return writeFileAtomic(path_ / kServerFlistName, bytes) && writeFileAtomic(path_ / kFlistSourceName, source);
}

void DownloadFolder::deleteFlist() const {
  removeAll(path_ / kFlistSourceName);
  removeAll(path_ / kServerFlistName);
}

Md5Map DownloadFolder::openFinishedList() const {
  auto finished = readFinishedFlist(readFile(path_ / kFlistName).value_or(""));
  if (!finished) writeFileAtomic(path_ / kFlistName, kFlistOpening);
  return std::move(finished).value_or(Md5Map{});
}

bool DownloadFolder::holds(const FileRecord& record) const {
  const auto bytes = readFile(path_ / record.file);
  return bytes && md5Hex(*bytes) == record.md5;
}

bool DownloadFolder::store(const FileRecord& record, std::string_view bytes) const {
  if (!writeFileAtomic(path_ / record.file, bytes)) return false;
  // Should the note be lost, the next run only fetches the file again.
  appendToFile(path_ / kFlistName, finishedFlistLine(record));
  return true;
}

}  // namespace lumora::launch
