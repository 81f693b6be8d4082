// The player's past withdrawals, as the server keeps them.
#pragma once

#include <vector>

#include "app/models/pet/reddiamond/Cashout.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GridViewLayer;

class TXHisAlertLayer : public AlertLayerBase {
 public:
  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void handleResponseRedPacketOrders(const Answer<CashoutOrders>& answer);

  /// Newest first.
  std::vector<CashoutOrder> orders_;
  Weak<GridViewLayer> grid_;
};

void showTXHisAlert();

}  // namespace lumora
