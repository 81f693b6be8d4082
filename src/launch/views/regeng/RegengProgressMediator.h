// The hot update's progress bar, in its alert and at the top of the game's scenes.
#pragma once

#include "base/Event.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "launch/views/public/ProgressMediator.h"

namespace lumora::launch {

inline constexpr Event<> EVENT_REGENG_TOP_BAR_CLICKED{"e_regeng_top_bar_clicked"};
/// The download has ended or stopped while the top bar was up.
inline constexpr Event<RegengStatus> EVENT_REGENG_AUTO_SHOW_ALERT{"e_regeng_auto_show_alert"};

class RegengProgressMediator : public ProgressMediator {
 public:
  explicit RegengProgressMediator(Node& component) : ProgressMediator(component) {}

 protected:
  void initUI() override;
  /// Not for the status that the bar starts with.
  virtual void onAttentionNeeded(RegengStatus /*status*/) {}

 private:
  void setStatus(RegengStatus status);

  std::optional<RegengStatus> status_;
};

class RegengTopProgressMediator : public RegengProgressMediator {
 public:
  using RegengProgressMediator::RegengProgressMediator;

 private:
  void initUI() override;
  void onAttentionNeeded(RegengStatus status) override;
};

}  // namespace lumora::launch
