// Decides whether the application package must or may be replaced, and follows the native side's download of it.
#pragma once

#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Owner.h"
#include "launch/ChannelDocument.h"
#include "launch/configs/LaunchStatusConfig.h"

namespace lumora::launch {

struct DownloadChange {
  DownloadStatus status{};
  /// The native side's text, for a start, a pause or a failure.
  std::string msg;
};

inline constexpr Event<DownloadChange> EVENT_DID_DOWNLOAD_START{"e_did_download_start"};
inline constexpr Event<DownloadChange> EVENT_DID_DOWNLOAD_UPDATE_PROGRESS{"e_did_download_update_progress"};
inline constexpr Event<DownloadChange> EVENT_DID_DOWNLOAD_PAUSE{"e_did_download_pause"};
inline constexpr Event<DownloadChange> EVENT_DID_DOWNLOAD_FINISHED{"e_did_download_finished"};
inline constexpr Event<DownloadChange> EVENT_DID_DOWNLOAD_FAIL{"e_did_download_fail"};
inline constexpr Event<DownloadChange> kDownloadEvents[] = {
    EVENT_DID_DOWNLOAD_START, EVENT_DID_DOWNLOAD_UPDATE_PROGRESS, EVENT_DID_DOWNLOAD_PAUSE, EVENT_DID_DOWNLOAD_FINISHED,
    EVENT_DID_DOWNLOAD_FAIL};

struct UpdateCheck {
  bool isAuto = false;
  int code = kAnswerFailed;
  bool hasUpdate = false;
};
inline constexpr Event<UpdateCheck> EVENT_RESPONSE_CHECK_UPDATE{"e_response_check_update"};

/// What the alert promises for updating. Nothing is granted.
struct UpdateAward {
  enum class Kind { kGold = 1, kDiamond = 2 };

  Kind id{};
  double count = 0;
};

class UpdateManager : public Owner {
 public:
  enum class UpdateType { kSilent = 1, kForced = 2, kOptional = 3 };

  UpdateManager();

  /// Judges the record of a good answer. Without one nothing changes.
  void didGetData(int code, const std::optional<StoreUpdate>& upd);
  /// Asks the parameter server anew, and answers with EVENT_RESPONSE_CHECK_UPDATE.
  void requestVersion(bool isAuto);

  CheckUpdateResult getCheckStatus() const { return checkStatus_; }
  void setCheckStatus(CheckUpdateResult status) { checkStatus_ = status; }
  CheckUpdateType getUpdateCheckType() const { return checkType_; }
  void setUpdateCheckType(CheckUpdateType type) { checkType_ = type; }

  bool hasUpdate() const { return checkStatus_ == CheckUpdateResult::HAS_UPDATE; }
  bool isNeedShowUpdateAtLaunch() const { return hasUpdate() && !didShowUpdateScene_; }
  /// A game scene never begins with the store update's bar.
  bool isNeedShowUpdateAtApp() const { return false; }
  void setIsDidShowUpdateScene(bool shown) { didShowUpdateScene_ = shown; }

  bool getNewAppForce() const { return force_; }
  /// A store update never starts by itself, whatever the record says.
  bool getNewAppSilence() const { return false; }
  UpdateType getUpdateType() const { return force_ ? UpdateType::kForced : UpdateType::kOptional; }

  /// The last record that was judged; empty before.
  const StoreUpdate& getData() const { return data_; }
  std::string getNewAppVer() const { return data_.newVer.value_or(data_.maxVer); }
  const std::string& getNewVerInfo() const { return verInfo_; }
  /// The first list that could be read is held for the run.
  const std::optional<std::vector<UpdateAward>>& getNewAppAward();

  bool isSupportUpdate() const;
  bool isWifi() const;
  void hideUpdate() { isHideUpdate_ = true; }
  bool getIsHideUpdate() const { return isHideUpdate_; }
  void setIsHideUpdate(bool hidden) { isHideUpdate_ = hidden; }

  bool startDownload();
  void resumeDownload();
  void pauseDownload();
  bool install();
  std::string getDownloadedPath() const;
  bool isDownloadFinish() const { return !getDownloadedPath().empty(); }
  DownloadStatus getDownloadStatus() const { return downloadStatus_; }
  /// Per cent.
  double getProgress() const { return progress_; }

 private:
  CheckUpdateResult judge(const StoreUpdate& upd);
  void responseVersion(const Json& reply, bool isAuto);
  void setDownloadStatus(DownloadStatus status, std::string_view failure = "");

  CheckUpdateResult checkStatus_ = CheckUpdateResult::NONE;
  CheckUpdateType checkType_ = CheckUpdateType::AUTO;
  StoreUpdate data_;
  std::string verInfo_;
  std::optional<std::vector<UpdateAward>> award_;
  bool force_ = false;
  bool isHideUpdate_ = false;
  bool didShowUpdateScene_ = false;
  DownloadStatus downloadStatus_ = DownloadStatus::NONE;
  double progress_ = 0;
};

}  // namespace lumora::launch
