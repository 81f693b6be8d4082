// The dialog of the hot update. It never closes itself: its host does, on its events.
#pragma once

#include <optional>

#include "base/Event.h"
#include "base/Scheduler.h"
#include "launch/views/public/AlertMediator.h"

namespace lumora::launch {

inline constexpr Event<> EVENT_REGENG_ALERT_CANCEL{"e_regeng_alert_cancel"};
inline constexpr Event<> EVENT_REGENG_ALERT_EXIT{"e_regeng_alert_exit"};

class RegengAlertMediator : public AlertMediator {
 public:
  static constexpr const char* kLayout = "ccs/launch/regeng/node_regeng_alert";

  static std::string getProgressText(double done, double total);

  explicit RegengAlertMediator(Node& component);

 private:
  void initUI() override;
  void onClicked(std::string_view title) override;
  void setStatus(RegengStatus status);
  /// Keeps the left button out of reach for that long.
  void countDown(int seconds);

  Label& countdown_;
  Timer countdownTimer_;
  std::optional<RegengStatus> status_;
};

}  // namespace lumora::launch
