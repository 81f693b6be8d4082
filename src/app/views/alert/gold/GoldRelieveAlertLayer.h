// Help for a player who is short of gold: a fixed sum, for diamonds or for a video.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class Button;
struct AdOptionParams;

class GoldRelieveAlertLayer : public AlertLayerBase {
 public:
  GoldRelieveAlertLayer() : AlertLayerBase(AlertId::kGoldRelieve) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initButtons();
  void diamondOnClicked(const AdOptionParams& params) const;
  void vedioOnClicked(Button& button, const AdOptionParams& params);

  double relieve_ = 0;
  VideoButton video_;
};

/// While no relief can be had, it opens the dialog that points to the other sources of gold.
Weak<AlertLayerBase> showGoldRelieve();

}  // namespace lumora
