// The cash-out dialog: the red diamonds held, the cohort's tiers, and the two wallets to be paid into.
#pragma once

#include <map>
#include <optional>

#include "app/models/pet/reddiamond/Cashout.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/cashout/PlatformGate.h"

namespace lumora {

class ImgValueNode;

/// Its close button carries the farm's start-up chain on; the back key only hides it.
class HongzuanAlertLayer : public AlertLayerBase {
 public:
  HongzuanAlertLayer() : AlertLayerBase(AlertId::kHongzuan) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  struct TierButton {
    Weak<Button> button;
    Weak<ImgValueNode> price;
    /// Of the last cash-out answer about this tier.
    int lastCode = 0;
  };

  void initLinks();
  void initTiers();
  void reloadView();
  void resetOneTimeTier();
  void reloadTier(const CashoutTier& tier);
  int defaultTierId(std::optional<int> onceOpt) const;
  const CashoutTier* selectedTier() const;
  void refreshCondition();

  void selectOnClicked(int tierId);
  void cashoutOnClicked(BrelWallet wallet);
  void handleCashedOut(const Answer<CashoutResult>& answer);

  /// By tier id.
  std::map<int, TierButton> btnRmbs_;
  std::optional<int> selectedId_;
  PlatformGate gate_;
};

void showHongzuanAlert();

}  // namespace lumora
