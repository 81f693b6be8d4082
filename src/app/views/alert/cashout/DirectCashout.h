// The older cash-outs that paid straight into WeChat or Alipay, before the publishing platform's wallet took over.
#pragma once

#include "app/uikit/ViewRegistry.h"

namespace lumora {

struct DirectCashout {
  /// In yuan.
  double rmb = 0;
  int tierId = 0;
  /// The no-threshold activity's packet, which its first manager withdraws whole, in place of a tier.
  bool activity = false;
};

void showWxCashoutAlert(const DirectCashout& cashout);
void showAliCashoutAlert(const DirectCashout& cashout);
void showAliCashoutRetAlert();

/// Both by their class names, from {"rmb", "id", "act_model"}; the notice with no parameters.
void registerDirectCashoutViews(ViewRegistry& views);

}  // namespace lumora
