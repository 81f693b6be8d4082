// The working part of the hot update: compares the file lists, downloads what has changed and installs it.
#pragma once

#include <deque>

#include "base/Owner.h"
#include "launch/ChannelDocument.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "launch/models/regeng/FileFetch.h"
#include "launch/models/regeng/RegengFolders.h"

namespace lumora::launch {

struct RegengChange {
  RegengStatus status{};
  /// From 0 to 1, with a tenth kept for the install; nothing at FAIL and PAUSE. The bars show getProgress() instead.
  std::optional<double> progress;
  bool needForce = false;
};

/// Files are fetched one at a time, in the order of the server's list.
class RegengManager : public Owner {
 public:
  virtual ~RegengManager() = default;

  /// Starts or resumes the downloads, or first reads the lists when that is still to do.
  void startDownloadFile();

  RegengStatus getStatus() const { return status_; }
  /// What the last FAIL came from.
  RegengFailure getFailure() const { return failure_; }
  /// The finished share of the files to install; 0 until they are known.
  double getProgress() const;
  size_t getRemainFileCount() const { return queue_.size(); }
  /// The bytes to install; 0 until they are known.
  double getTotalDownloadSize() const { return totalDownloadSize_; }
  bool isDidDownloadServerFlist() const;

  /// While the game runs, files are only collected: the next start installs them.
  bool getBackDownLoad() const { return backDownload_; }
  void setBackDownLoad(bool background) { backDownload_ = background; }
  /// The player has accepted a big download on mobile data.
  bool getNonWifiDownload() const { return nonWifiDownload_; }
  void setNonWifiDownload(bool accepted) { nonWifiDownload_ = accepted; }

  const std::filesystem::path& getRegengDirectory() const { return installed_.path(); }
  const std::filesystem::path& getTempDirectory() const { return downloads_.path(); }

  virtual bool isSmallResDownload() const = 0;

 protected:
  RegengManager();

  /// Reads the stored server list, or downloads one.
  void start();
  void setStatus(RegengStatus status) { status_ = status; }

  virtual HotUpdateOffer getOffer() const = 0;
  /// Must set the status.
  virtual void dispatchStatus(RegengChange change) = 0;
  /// The new folder is in place; COMPLETE follows.
  virtual void didInstall(int64_t resVersion) = 0;

 private:
  static constexpr int kAttempts = 3;

  /// An empty digest accepts any body.
  void downloadFile(const std::string& name, const std::string& md5, int attempts, const FetchDone& done);
  void downloadFlist();
  void didDownloadFlist(std::string_view deflated);
  void initDownloadQueue();
  void loopDownloadFile();
  void didDownloadFile();
  void nextFileWithDebugAids();
  void updateComplete();
  void updateFail(RegengFailure failure = RegengFailure::kNetwork);
  /// A write into the downloads failed.
  void storeFail(const std::error_code& error);
  void dropOutdatedFlist();
  RegengStatus downloadingStatus() const;
  std::string flistSource() const;

  InstalledFolder installed_;
  DownloadFolder downloads_;
  /// As it was when the lists were asked for: a later document must not put its number on these files.
  HotUpdateOffer offer_;
  /// Nothing until the lists have been read.
  std::optional<InstalledFolder::Update> update_;
  std::deque<FileRecord> queue_;
  double totalDownloadSize_ = 0;
  RegengStatus status_ = RegengStatus::NONE;
  RegengFailure failure_ = RegengFailure::kNetwork;
  bool backDownload_ = false;
  bool nonWifiDownload_ = false;
  /// A list fetched in this run is not fetched again by itself, however its files fail.
  bool didFetchFlist_ = false;
};

/// Where the files of an offer lie; empty when it names no folder.
std::string fileBaseUrl(const HotUpdateOffer& offer);
bool isOnWifi();

}  // namespace lumora::launch
