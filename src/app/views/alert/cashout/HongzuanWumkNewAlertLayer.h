// The no-threshold activity: ladders of tasks fill a red packet, which is withdrawn in one piece once it is full.
#pragma once

#include "app/models/user/WumkManager.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/cashout/PlatformGate.h"

namespace lumora {

class HongzuanWumkNewAlertLayer : public AlertLayerBase {
 public:
  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView();
  void reloadAmount();
  void refreshTaskListView();
  std::unique_ptr<Node> createTaskRow(const WithdrawTaskRow& task);

  void btnGetOneAward(LadderGroup group);
  void handleAward(const Answer<WumkAward>& answer);
  void withdrawOnClicked(BrelWallet wallet);

  PlatformGate gate_;
  /// From a claim to its answer.
  bool claiming_ = false;
};

void showWumkBoxNewAlert();

/// The picture of a group of the activity's tasks.
const char* wumkTaskIcon(LadderGroup group);

}  // namespace lumora
