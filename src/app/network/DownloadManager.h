// Keeps pictures and videos from the network on disk, so that each is downloaded once.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Owner.h"
#include "base/Scheduler.h"
#include "base/Service.h"

namespace lumora {

/// Sent once the file of this address has been written. The address must outlive the call that the event is passed to.
constexpr Event<> downloadedEvent(std::string_view url) { return {url}; }

/// A file is named by the last part of its address alone, and looked for in the cache, then along all search paths:
/// that is how a bare name finds a packaged icon. The search paths never lead into the cache, so that no picture from
/// outside takes the place of one of the game's own.
class DownloadManager : public Service<DownloadManager> {
 public:
  /// Makes the cache directory and keeps it out of the search paths.
  DownloadManager();

  static DownloadManager& getInstance() { return current(); }

  /// Downloads whether or not the file is on disk. False for an address without a usable file name. A download that
  /// fails sends no event, and so does a picture that does not decode, which is not kept. An address without a scheme
  /// is fetched from the icon server, and its event bears it as given.
  bool downloadImage(const std::string& url);

  /// With its separator.
  const std::string& getImageDirPath() const { return imageDirPath_; }
  std::string getImageSavePath(std::string_view name) const;
  /// Where the file is found, in the cache first, else where it will be saved.
  std::string getImageFullPath(std::string_view name) const;
  std::optional<std::string> getImageFullPathWithUrl(std::string_view url) const;
  /// The cached file of an address, when it is there whole. A picture that does not decode is deleted, so that it is
  /// fetched again.
  std::optional<std::string> getDownloadedPath(std::string_view url);

  void removeDownloadImage(std::string_view name);
  /// Deletes the cached head pictures a moment later, once several have piled up.
  void removeUserHeaderIcon();

 private:
  void finishDownload(const std::string& name, const std::optional<std::string>& bytes);

  std::string imageDirPath_;
  /// The pictures known to decode in this run, so that each is decoded once to be sure.
  std::set<std::string> soundPictures_;
  /// From each name in flight to the addresses that have asked for it.
  std::map<std::string, std::set<std::string>> downloadFileDict_;
  Timer headCleanUp_;
  Owner owner_;
};

inline constexpr Global<DownloadManager> gDownloadMgr;

}  // namespace lumora
