// The two pages that explain the cash-out: how red diamonds are earned, and the steps of a WeChat cash-out.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class HongzuanRuleAlertLayer : public AlertLayerBase {
 protected:
  void init() override;
};

class WXCashoutHelpAlertLayer : public AlertLayerBase {
 protected:
  void init() override;
};

void showHongzuanRuleAlert();
void showWxCashoutHelpAlert();

}  // namespace lumora
