// The no-threshold activity day by day: the days since registration open one by one, each with its tasks, and the
// packet that they fill is withdrawn whole.
#pragma once

#include <cstdint>
#include <memory>

#include "app/models/user/WumkManagerOne.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/cashout/PlatformGate.h"

namespace lumora {

class ViewRegistry;

class HongzuanWumkAlert : public AlertLayerBase {
 public:
  void close() override;

  int getSelectedDay() const { return selectedDay_; }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView();
  void reloadAmount();
  void refreshDayListView();
  void refreshTaskListView();
  std::unique_ptr<Node> createDayCell(int day);
  std::unique_ptr<Node> createTaskRow(const WithdrawDayTaskRow& task);
  void selectDay(int day);

  void handleAward(const Answer<WumkDayAward>& answer);
  void withdrawOnClicked(BrelWallet wallet);

  PlatformGate gate_;
  int64_t amount_ = 0;
  int selectedDay_ = 1;
};

void showWumkBoxAlert();

/// Nothing in the game opens the day by day dialog. Its record may name `leftTime`, the seconds until the activity
/// ends; without one it ends with the live activity, or in a week.
void registerWumkViews(ViewRegistry& views);

}  // namespace lumora
