// The red-diamond box activity: a video opens a box. The farm's controller shows what was in it.
#pragma once

#include "app/views/alert/reddiamond/TimedActivityAlertLayer.h"

namespace lumora {

class HongzuanBoxAlertLayer : public TimedActivityAlertLayer {
 public:
  HongzuanBoxAlertLayer() : TimedActivityAlertLayer(std::nullopt, kAdRdBox) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView() override;
  TimedActivity activity() const override;
  void vedioOnClicked() override;
  bool isClaiming() const override;
};

void showHongzuanBoxAlert();

}  // namespace lumora
