// Points a player who is short of gold to its three other sources: the exchange, plunder and the tower.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

/// For a controller that can lead to plunder and to the tower. Each answers whether the scene is being changed.
class GoldRouteDelegate {
 public:
  virtual bool alertDidClickedPlunder() = 0;
  virtual bool alertDidClickedTower() = 0;

 protected:
  ~GoldRouteDelegate() = default;
};

class GoldNotEnoughAlertLayer : public AlertLayerBase {
 public:
  GoldNotEnoughAlertLayer() : AlertLayerBase(AlertId::kGoldNotEnough) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView();
  void exchangeOnClicked();
  void routeOnClicked(bool (GoldRouteDelegate::*route)());
};

Weak<GoldNotEnoughAlertLayer> showGoldNotenough();

}  // namespace lumora
