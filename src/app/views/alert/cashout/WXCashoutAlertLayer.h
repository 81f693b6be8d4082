// The older WeChat cash-out: the server hands out a red-packet code, which the player redeems at the official account.
#pragma once

#include <string>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/cashout/DirectCashout.h"

namespace lumora {

class Button;
class Label;

class WXCashoutAlertLayer : public AlertLayerBase {
 public:
  explicit WXCashoutAlertLayer(const DirectCashout& cashout) : cashout_(cashout) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void getCodeOnClicked();
  void copyCodeOnClicked() const;
  void copyGZHOnClicked() const;
  void handleResponseWxCashout(int code, const std::string& exCode);

  DirectCashout cashout_;
  /// Lives no longer than the dialog: the server tells it once.
  std::string code_;
  Weak<Button> btnGet_;
  Weak<Button> btnCopy_;
  Weak<Label> labCode_;
};

}  // namespace lumora
