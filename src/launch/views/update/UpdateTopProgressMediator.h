// The store update's progress bar at the top of the game's scenes.
#pragma once

#include "base/Event.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "launch/views/public/ProgressMediator.h"

namespace lumora::launch {

inline constexpr Event<> EVENT_UPDATE_TOP_BAR_CLICKED{"e_update_top_bar_clicked"};
/// The download has ended or stopped while the bar was up.
inline constexpr Event<DownloadStatus> EVENT_UPDATE_AUTO_SHOW_ALERT{"e_update_auto_show_alert"};

class UpdateTopProgressMediator : public ProgressMediator {
 public:
  explicit UpdateTopProgressMediator(Node& component) : ProgressMediator(component) {}

  /// Shows the download as started before the native side has said so.
  void resumeOnClicked() { setStatus(DownloadStatus::START); }

 private:
  void initUI() override;
  void setStatus(DownloadStatus status);

  std::optional<DownloadStatus> status_;
};

}  // namespace lumora::launch
