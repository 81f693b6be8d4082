// The frog's three requests: each pays diamonds for a video, with a short rest in between.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;
struct FrogTask;

class FrogRewardAlertLayer : public AlertLayerBase {
 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  Node& cellOf(size_t index) const;
  void reloadView();
  void refreshCell(const Node& cell, const FrogTask& task);
  void didADActived();
  void vedioOnClicked(Button& button, const FrogTask& task);
  /// For when the outcome of a request is known.
  void carryOn();

  bool adShowed_ = false;
  VideoButton video_;
};

Weak<FrogRewardAlertLayer> showFrogReward();

}  // namespace lumora
