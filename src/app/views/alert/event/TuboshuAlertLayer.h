// The groundhog: a video starts two of the bonus skills, drawn at random.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

/// The figure on the farm, not this dialog, starts the position's cool-down.
class TuboshuAlertLayer : public AlertLayerBase {
 public:
  void close() override { askTargetToClose(); }

 protected:
  void init() override;

 private:
  void vedioOnClicked();

  SkillsAward skills_;
  VideoButton video_;
};

Weak<TuboshuAlertLayer> showTuboshuReward();

}  // namespace lumora
