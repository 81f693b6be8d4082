// The notice that an Alipay cash-out has been submitted.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class AliCashoutRetAlertLayer : public AlertLayerBase {
 protected:
  void init() override {
    setLayout("ccs/app/alert/layer_ali_cashout_ret_alert");
    setCloseButton("btnClose", "click3");
    setCloseButton("btnOK", "click3");
  }
};

}  // namespace lumora
