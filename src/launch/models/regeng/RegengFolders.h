// The folders of the hot update on disk: the installed one, and the one that collects downloads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "launch/models/regeng/FileList.h"

namespace lumora {
class SearchPaths;
}

namespace lumora::launch {

/// The error of an install that the check refused, since the game could not read one of the files.
std::error_code contentRefused();

/// "regeng/", which stands in front of the packaged resources. It is only ever replaced whole.
class InstalledFolder {
 public:
  /// Answers whether it succeeded.
  using Step = std::function<bool()>;

  struct Update {
    int64_t resVersion = 0;
    /// The whole server list, and those of its files that lie in `downloads`.
    FileList listed;
    FileList changed;
    std::filesystem::path downloads;
  };

  /// `name` is the folder's name below the writable path; its two companions take it as their prefix.
  explicit InstalledFolder(const std::filesystem::path& writablePath, std::string_view name = "regeng");

  const std::filesystem::path& path() const { return live_; }
  /// The installed resource version, when the version file is whole and names this application version.
  std::optional<int64_t> getRegengVersion() const;
  Md5Map digests() const;
  /// The names by which the game, through `files`, finds what the folder holds in front of the packaged files.
  std::vector<std::string> resourceNames(const SearchPaths& files) const;
  void remove() const;

  /// Builds the new folder beside the old one and swaps them. After a failure the old one stands, and `error` says
  /// why a write failed, if one did.
  bool install(const Update& update, std::error_code& error) const;
  /// What install() does, in order. The process may be killed after any of them.
  std::vector<Step> installSteps(const Update& update, std::error_code& error) const;
  /// Puts right whatever an unfinished install has left.
  void recover() const;

 private:
  std::filesystem::path live_;
  std::filesystem::path next_;
  std::filesystem::path previous_;
};

/// "regeng_temp/", which outlives a run so that the next one can go on.
class DownloadFolder {
 public:
  using Step = InstalledFolder::Step;

  /// `record` is the file by which the next start's gate knows what the downloads belong to.
  explicit DownloadFolder(const std::filesystem::path& writablePath, std::string_view name = "regeng_temp",
                          std::string_view record = kFlistSourceName)
      : path_(writablePath / name), record_(path_ / record) {}

  const std::filesystem::path& path() const { return path_; }
  /// The downloads go before the record that names them, so that a kill on the way leaves the gate of the next start
  /// a folder that it knows to delete.
  void remove() const;
  /// What remove() does, in order. The process may be killed after any of them.
  std::vector<Step> removeSteps() const;
  /// Nothing but empty folders, as a kill late in remove() leaves it, or nothing at all.
  bool holdsNoFile() const;

  /// `source` names the update that a list belongs to. A list stored for another is deleted.
  std::optional<std::string> storedFlist(std::string_view source) const;
  bool storeFlist(std::string_view bytes, std::string_view source, std::error_code& error) const;
  void deleteFlist() const;
  /// The resource version of the update whose list is stored, when it was stored by this application version.
  std::optional<int64_t> storedVersion() const;

  /// The digests noted for finished files. A damaged list is begun anew.
  Md5Map openFinishedList() const;
  /// Whether the file is there and has the record's digest.
  bool holds(const FileRecord& record) const;
  /// Writes the file whole or not at all, and notes it as finished. On a full disk all that the folder holds is
  /// deleted: the game's saves need the room more than a download that can begin again.
  bool store(const FileRecord& record, std::string_view bytes) const;
  /// The same, and says why a write failed.
  bool store(const FileRecord& record, std::string_view bytes, std::error_code& error) const;

 private:
  /// Frees the room of a full disk.
  bool written(bool isWritten, const std::error_code& error) const;

  std::filesystem::path path_;
  std::filesystem::path record_;
};

}  // namespace lumora::launch
