#include "app/views/guide/GuideRootLayer.h"

namespace lumora {

void GuideRootLayer::executeHomeGuide(int guideId, GuideTargets targets) {
  constexpr double kShowDelay = 0.2;
  removeGuideLayer();
  guideId_ = guideId;
  guideLayer_ = add<MainGuideLayer>(guideId, std::move(targets));
  guideLayer_->setVisible(false);
  performWithDelay([this] { guideLayer_->setVisible(true); }, kShowDelay);
}

void GuideRootLayer::removeGuideLayer() {
  stopAllActions();
  if (guideLayer_) guideLayer_->removeFromParent();
}

}  // namespace lumora
