// The deciding part of the hot update: whether there is one, whether it is forced or small, and what is to be shown.
#pragma once

#include "base/Event.h"
#include "launch/models/regeng/RegengManager.h"

namespace lumora::launch {

inline constexpr Event<RegengChange> EVENT_REGENG_STATUS_DOWNLOADING{"e_regeng_status_downloading"};
inline constexpr Event<RegengChange> EVENT_REGENG_STATUS_COMPLETE{"e_regeng_status_complete"};
inline constexpr Event<RegengChange> EVENT_REGENG_STATUS_BACK_DOWNLOADING{"e_regeng_status_back_downloading"};
inline constexpr Event<RegengChange> EVENT_REGENG_STATUS_BACK_COMPLETE{"e_regeng_status_back_complete"};
inline constexpr Event<RegengChange> EVENT_REGENG_STATUS_FAIL{"e_regeng_status_fail"};
inline constexpr Event<RegengChange> EVENT_REGENG_STATUS_PAUSE{"e_regeng_status_pause"};
inline constexpr Event<RegengChange> EVENT_REGENG_STATUS_FLIST_DOWNLOADING{"e_regeng_status_flist_downloading"};
inline constexpr Event<RegengChange> EVENT_REGENG_STATUS_FLIST_COMPLETE{"e_regeng_status_flist_complete"};

/// In the order of RegengStatus, without NONE.
inline constexpr Event<RegengChange> kRegengStatusEvents[] = {
    EVENT_REGENG_STATUS_DOWNLOADING,       EVENT_REGENG_STATUS_COMPLETE,      EVENT_REGENG_STATUS_BACK_DOWNLOADING,
    EVENT_REGENG_STATUS_BACK_COMPLETE,     EVENT_REGENG_STATUS_FAIL,          EVENT_REGENG_STATUS_PAUSE,
    EVENT_REGENG_STATUS_FLIST_DOWNLOADING, EVENT_REGENG_STATUS_FLIST_COMPLETE};

inline constexpr double kBytesPerMegabyte = 1024 * 1024;

class RegengLaunchManager final : public RegengManager {
 public:
  /// The check. Null stands for a failed answer, which changes nothing.
  void didGetData(const ChannelDocument* document);
  /// Does nothing once something has started in this run.
  void start();

  CheckRegengResult getCheckStatus() const { return checkStatus_; }
  void setCheckStatus(CheckRegengResult status) { checkStatus_ = status; }
  bool hasRegeng() const { return checkStatus_ == CheckRegengResult::HAS_UPDATE; }
  bool isWaitDownloadFlist() const;
  bool isNeedShowRegeng() const;
  /// The player has hidden the alert, so the game's scenes show the top bar.
  bool isNeedShowRegengAtApp() const { return hasRegeng() && isHideRegeng_; }
  void hideRegeng() { isHideRegeng_ = true; }
  bool getIsHideRegeng() const { return isHideRegeng_; }
  void setIsHideRegeng(bool hidden) { isHideRegeng_ = hidden; }

  /// Goes by the running resource version, so an install can lift it.
  bool getNewResForce() const;
  /// Also true while the size is not known.
  bool isSmallResDownload() const override;
  int getRegengType() const { return 1; }
  int64_t getNewResVer() const { return data_.ver.resCode; }
  std::string getNewResUrl() const { return fileBaseUrl(data_.ver); }
  /// Not checked: one document serves application versions with different lists.
  std::string getNewResFlistMd5() const;

 private:
  HotUpdateOffer getOffer() const override { return data_.ver; }
  void dispatchStatus(RegengChange change) override;
  void didInstall(int64_t resVersion) override;
  void autoStart();

  ChannelDocument data_;
  CheckRegengResult checkStatus_ = CheckRegengResult::NONE;
  bool isHideRegeng_ = false;
};

}  // namespace lumora::launch
