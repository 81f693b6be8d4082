// The daily sign-in: one free spin of a wheel of ten prizes, above the seven-day activity.
#pragma once

#include <optional>
#include <vector>

#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/sign/SignWheel.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/reddiamond/WheelSpin.h"
#include "app/views/alert/sign/SignActivityPanel.h"

namespace lumora {

class SignNewAlertLayer : public AlertLayerBase {
 public:
  SignNewAlertLayer() : AlertLayerBase(AlertId::kDailySign) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  using DrawState = PointerState;

  void initSlots();
  void reloadView();
  void reloadPointer();
  void reloadActivity();
  /// While drawing, the pointer takes no tap and the dialog cannot be closed.
  void setDrawBtnStatus(DrawState state);

  void closeOnClicked();
  void drawOnClicked();
  void handleResponseGetSignDrawAward(const Answer<SignDrawReward>& answer);

  std::vector<SignSlot> slots_;
  std::optional<SignActivityPanel> activityPanel_;
  Weak<Button> btnDraw_;
  Weak<Button> btnClose_;
  DrawState state_ = DrawState::kFree;
  /// The main panel's height in the layout, with the activity below the wheel.
  float mainHeight_ = 0;
  /// The dialog has never been open before.
  bool guiding_ = false;
};

/// What a slot of the wheel says: yuan to the hundredth for red diamonds, the plain count for diamonds.
std::string signPrizeText(const Item& prize);

void showSignAlertLayer();

}  // namespace lumora
