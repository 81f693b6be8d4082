// The chest that floats over the farm from time to time: a video pays its diamonds.
#pragma once

#include "app/configs/Item.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class FlyTreasureAlertLayer : public AlertLayerBase {
 public:
  explicit FlyTreasureAlertLayer(Item reward) : onlineReward_(reward) {}

  /// Gives the reward up; the wait for the next chest begins.
  void close() override;

 protected:
  void init() override;

 private:
  void vedioOnClicked();

  Item onlineReward_;
  VideoButton video_;
};

Weak<FlyTreasureAlertLayer> showOnlineReward(Item reward);

}  // namespace lumora
