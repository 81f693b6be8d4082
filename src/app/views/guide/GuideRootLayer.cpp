#include "app/views/guide/GuideRootLayer.h"

#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/login/LoginManager.h"
#include "app/views/guide/GuideLayer.h"
#include "engine/action/Actions.h"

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

bool GuideRootLayer::checkGuideProgress(int line, int guideId) {
  const GuideManager& guide = gMgr->getGuideManager();
  return gMgr->getLoginManager().getIsLogin() && guide.isOpen() && guide.isValidCurGuideStep(line, guideId) &&
         !guide.isDoneGuideStep(guideId);
}

void GuideRootLayer::setGuideStepIsDone(int line, int guideId) {
  gMgr->getGuideManager().saveGuideStepState(line, guideId);
}

Node& GuideRootLayer::showGrowAnim(Node& button) {
  Node& glow = *button.add<GuideLayer>(Rect(Vec2(), button.contentSize()), std::nullopt);
  glow.runAction(act::forever(act::sequence(act::fadeOut(0.5), act::fadeIn(0.5))));
  return glow;
}

}  // namespace lumora
