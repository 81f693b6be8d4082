// The dialog of the store update. It never closes itself: its host does, on its events.
#pragma once

#include <optional>
#include <vector>

#include "base/Event.h"
#include "launch/views/public/AlertMediator.h"

namespace lumora::launch {

struct UpdateAward;

inline constexpr Event<> EVENT_UPDATE_ALERT_CANCEL{"e_update_alert_cancel"};
inline constexpr Event<> EVENT_UPDATE_ALERT_HIDE{"e_update_alert_hide"};
inline constexpr Event<> EVENT_UPDATE_ALERT_EXIT{"e_update_alert_exit"};

class UpdateAlertMediator : public AlertMediator {
 public:
  /// The layout with room for what the update offers: a banner, an award, both or neither.
  static std::string getUpdateLayoutName();
  static std::string_view getNoAwardText() { return "为了让您有更好的游戏体验,请在更新后进行游戏"; }

  explicit UpdateAlertMediator(Node& component) : AlertMediator(component) {}

 protected:
  virtual ButtonTitles titles(bool forced, DownloadStatus status) const { return StrUpdateBtnTitle(forced, status); }

 private:
  void initUI() override;
  void onClicked(std::string_view title) override;
  void setStatus(DownloadStatus status);
  void updateInfoLabel(DownloadStatus status);
  void addAward(const std::vector<UpdateAward>& award);
  void showBanner(const std::string& file);

  std::string version_;
  std::string notes_;
  std::optional<DownloadStatus> status_;
};

/// In the game a stopped download can be hidden as well.
class AppUpdateAlertMediator : public UpdateAlertMediator {
 public:
  using UpdateAlertMediator::UpdateAlertMediator;

 private:
  ButtonTitles titles(bool forced, DownloadStatus status) const override {
    return StrAppUpdateBtnTitle(forced, status);
  }
};

}  // namespace lumora::launch
