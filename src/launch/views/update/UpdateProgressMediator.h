// The store update's progress bar, and the slim one at the top of the game's scenes.
#pragma once

#include "base/Event.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "launch/views/public/ProgressMediator.h"

namespace lumora::launch {

inline constexpr Event<> EVENT_UPDATE_TOP_BAR_CLICKED{"e_update_top_bar_clicked"};
/// The download has ended or stopped while the bar was up.
inline constexpr Event<DownloadStatus> EVENT_UPDATE_AUTO_SHOW_ALERT{"e_update_auto_show_alert"};

/// Follows the download that the store-update manager reports, whatever the events carry.
class UpdateProgressMediator : public ProgressMediator {
 public:
  explicit UpdateProgressMediator(Node& component) : ProgressMediator(component) {}

  /// Shows the download as started before the native side has said so.
  void resumeOnClicked() { setStatus(DownloadStatus::START); }

 protected:
  void initUI() override;
  /// Not for the status that the bar starts with.
  virtual void onAttentionNeeded(DownloadStatus /*status*/) {}

 private:
  void setStatus(DownloadStatus status);

  std::optional<DownloadStatus> status_;
};

class UpdateTopProgressMediator : public UpdateProgressMediator {
 public:
  using UpdateProgressMediator::UpdateProgressMediator;

 private:
  void initUI() override;
  void onAttentionNeeded(DownloadStatus status) override;
};

}  // namespace lumora::launch
