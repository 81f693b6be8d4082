// The lotus in bloom: a video pays some hours of the farm's income at once.
#pragma once

#include <functional>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class HehuaNufangAlertLayer : public AlertLayerBase {
 public:
  explicit HehuaNufangAlertLayer(std::function<void()> reloadRedPoint) : reloadRedPoint_(std::move(reloadRedPoint)) {}

  void close() override;

 protected:
  void init() override;

 private:
  void awaitOffer();
  void setOffered(bool offered);
  void vedioOnClicked();

  std::function<void()> reloadRedPoint_;
  /// Fixed when the dialog opens.
  double gold_ = 0;
  VideoButton video_;
};

/// `reloadRedPoint` tells the lotus on the farm that the dialog has closed; it may be empty.
Weak<HehuaNufangAlertLayer> showHehuaReward(std::function<void()> reloadRedPoint = {});

}  // namespace lumora
