#include "launch/scenes/RegengScene.h"

#include "engine/Engine.h"
#include "launch/LaunchManager.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "launch/views/regeng/RegengAlertMediator.h"

namespace lumora::launch {
namespace {

/// The point takes this long to catch up, and the scene waits for it before it ends.
constexpr double kGlideTime = 0.5;

}  // namespace

void RegengScene::init() {
  LaunchScene::init();
  background_ = attachBackground();
  statusChange(gLaunchMgr->getRegengManager().getStatus());
}

void RegengScene::onEnterTransitionFinish() {
  LaunchScene::onEnterTransitionFinish();
  Mediator::attach<RegengAlertMediator>(addLayoutAt(*this, RegengAlertMediator::kLayout, kAnchorCenter, 1));
  regLaunchMsg(
      this, [this] { endScene(); }, EVENT_REGENG_ALERT_CANCEL);
  regLaunchMsg(
      this, [] { gEngine->quit(); }, EVENT_REGENG_ALERT_EXIT);
  regLaunchMsg(
      this, [this](const RegengChange& change) { statusChange(change.status); }, kRegengStatusEvents);

  // The download went on during the fade.
  const RegengLaunchManager& manager = gLaunchMgr->getRegengManager();
  statusChange(manager.getStatus());
  if (!manager.isNeedShowRegeng()) endSceneAfter(kGlideTime);
}

void RegengScene::statusChange(RegengStatus status) {
  background_->setProgress(gLaunchMgr->getRegengManager().getProgress() * 100, kGlideTime);
  background_->showTip(StrRegengTip(status));
  if (status == RegengStatus::COMPLETE) endSceneAfter(kGlideTime);
}

}  // namespace lumora::launch
