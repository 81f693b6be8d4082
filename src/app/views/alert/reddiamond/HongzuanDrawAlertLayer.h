// The lucky wheel: a video buys a spin, the server picks the prize, and the pointer shows where it lies.
#pragma once

#include "app/views/alert/reddiamond/TimedActivityAlertLayer.h"
#include "common/Key.h"

namespace lumora {

/// In the user defaults: where the pointer came to rest, in degrees.
inline constexpr Key<double> kRDLastDrawAngle{"kRDLastDrawAngle"};

class HongzuanDrawAlertLayer : public TimedActivityAlertLayer {
 public:
  HongzuanDrawAlertLayer() : TimedActivityAlertLayer(AlertId::kHongzuanDraw, kAdRdDraw) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView() override;
  TimedActivity activity() const override;
  void didChangeDisplay(Display display) override;
  bool isClaiming() const override;

  void vedioOnClicked() override;
  void drawOnClicked();
  void handleResponseRotDraw(const Answer<DrawReward>& answer);
  void setClosable(bool closable);
  void endDraw();

  Weak<Button> btnDraw_;
  /// From the request for the video until it is missed, the spin is refused, or the pointer rests.
  bool drawing_ = false;
};

void showHongzuanDrawAlert();

}  // namespace lumora
