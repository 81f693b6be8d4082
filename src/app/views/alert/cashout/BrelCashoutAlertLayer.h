// The last step of every cash-out: binds the wallet at the publishing platform, then submits the withdrawal.
#pragma once

#include <optional>

#include "app/configs/AccountIds.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class Button;

struct Withdrawal {
  BrelWallet wallet{};
  /// In yuan.
  double rmb = 0;
  /// Absent for the no-threshold activity.
  std::optional<int> tierId;
  /// The day by day form of the no-threshold activity, whose packet its own manager withdraws.
  bool byDay = false;
};

class BrelCashoutAlertLayer : public AlertLayerBase {
 public:
  explicit BrelCashoutAlertLayer(const Withdrawal& withdrawal) : withdrawal_(withdrawal) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView();
  void commitOnClicked();
  /// These two answer whether an answer is to be waited for.
  bool submit() const;
  bool bind() const;
  void handleWithdrawn(int code);
  void handleBound(int code);

  Withdrawal withdrawal_;
  Weak<Button> btnCommit_;
  /// As the page shows it.
  bool bound_ = false;
};

void showBrelCashoutAlert(const Withdrawal& withdrawal);

}  // namespace lumora
