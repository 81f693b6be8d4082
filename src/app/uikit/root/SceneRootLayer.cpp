/*
 * Gives a scene a box for running notices, if the online switches allow one, and a background
 * picture that fills the width. The box has to be added before the enter transition finishes,
 * because only then is the first notice scheduled. Without a box the other notice calls do
 * nothing.
 */
#include "app/uikit/root/SceneRootLayer.h"

#include "app/models/Managers.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/uikit/Application.h"
#include "app/utils/OnlineParamManager.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr double kFirstMarqueeDelay = 60;

}  // namespace

void SceneRootLayer::addMarqueeBox(Vec2 position, int zOrder, MarqueeBox::Params params) {
  // The box needs the first switch on, the second off and the third check passed; otherwise the
  // handle stays as it was.
  if (!gParamsManager->getBoolValueWithVersionCode(kConfigMarqueeOpen) ||
      gParamsManager->getBoolValueWithVersionCode(kConfigShenHeOpen) || !gParamsManager->isRdOpen()) {
    return;
  }
  marquee_ = addChild(create<MarqueeBox>(params), zOrder);
  marquee_->setPosition(position);
  marquee_->setAnchoring({.position = {0.5, 1}});
}

void SceneRootLayer::scrollShowMarquee() {
  if (marquee_ && !marquee_->isShowing()) marquee_->showMessage();
}

void SceneRootLayer::clearShowMarquee() {
  if (!marquee_) return;
  marquee_->isShowing() ? marquee_->clearShowContent() : marquee_->showMessage();
}

void SceneRootLayer::onEnterTransitionFinish() {
  if (!marquee_) return;
  const auto startMarquee = [this] {
    MarqueeManager& notices = gMgr->getMarqueeManager();
    // The flag belongs to the application, so only the first scene to get here fetches the
    // notices; later ones show what has been loaded, if there is any.
    if (!std::exchange(app->marqueeFetched, true)) {
      notices.getMarqueeInfo();
    } else if (notices.getMessageCount() > 0) {
      marquee_->showMessage();
    }
  };
  performWithDelay(startMarquee, kFirstMarqueeDelay);
}

void SceneBackgroundLayer::init() {
  Sprite* picture = add<Sprite>(bgImage_);
  picture->setPosition(contentSize().center());
  picture->setAnchoring({.position = kAnchorCenter});
  // A picture drawn for the design width is stretched to a wider screen; one drawn wider for such screens keeps its
  // size.
  if (const float width = picture->contentSize().width; width > 0 && width < contentSize().width) {
    picture->setScale(contentSize().width / width);
  }
}

}  // namespace lumora
