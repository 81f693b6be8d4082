// The earlier daily sign-in: the free wheel above a strip of five days signed in a row, each with a reward of its own.
// While red diamonds are closed its wheel pays diamonds, which the server adds as a diamond change.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/reddiamond/WheelSpin.h"

namespace lumora {

class Button;

class SignAlertLayer : public AlertLayerBase {
 public:
  static constexpr int kStripDays = 5;

  SignAlertLayer() : AlertLayerBase(AlertId::kDailySign) {}

  /// One day of the strip as it is shown.
  struct StripDay {
    int day = 0;
    std::optional<SignState> state;
    double reward = 0;
  };
  /// The red-diamond strip: the four days before the server's sign day d up to four after it, days to d received.
  /// A day past the last of the reward table is read as that last day.
  static std::array<StripDay, kStripDays> redDiamondStrip(int signDay);
  /// The server's sign day as the strip reads it.
  static int redDiamondSignDay(int signDay);

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  using DrawState = PointerState;

  void initSlots();
  void reloadView();
  void reloadPointer();
  void reloadStrip();
  void fillDay(int index, const StripDay& day);
  void setDrawBtnStatus(DrawState state);

  void barOnClicked(int index);
  void drawOnClicked();
  void spinTo(int pos, Items items);
  void handleResponseGetSignDrawAward(const Answer<SignDrawReward>& answer);
  void handleResponseChangeDiamond(const DiamondAnswer& answer);
  void handleResponseSignAward(const SignAwardAnswer& answer);
  /// A draw that the server turned down: code 100 says today's draw is done. `told` where the failure has been told
  /// already.
  void drawRefused(int code, DrawState onDone, bool told = false);

  bool redDiamondMode_ = false;
  std::vector<SignSlot> slots_;
  std::array<StripDay, kStripDays> strip_{};
  std::array<Weak<Button>, kStripDays> bars_{};
  Weak<Button> btnDraw_;
  Weak<Button> btnClose_;
  DrawState state_ = DrawState::kFree;
  bool guiding_ = false;
};

void showOlderSignAlertLayer();

}  // namespace lumora
