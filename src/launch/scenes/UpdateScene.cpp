#include "launch/scenes/UpdateScene.h"

#include "engine/Engine.h"
#include "launch/LaunchManager.h"
#include "launch/views/update/UpdateAlertMediator.h"

namespace lumora::launch {

void UpdateScene::init() {
  LaunchScene::init();
  gLaunchMgr->getUpdateManager().setIsDidShowUpdateScene(true);
  attachBackground();
  Mediator::attach<UpdateAlertMediator>(
      addLayoutAt(*this, UpdateAlertMediator::getUpdateLayoutName(), kAnchorCenter, 0));
}

void UpdateScene::onEnterTransitionFinish() {
  LaunchScene::onEnterTransitionFinish();
  regLaunchMsg(
      this, [this] { endScene(); }, EVENT_UPDATE_ALERT_CANCEL);
  regLaunchMsg(
      this, [this] { endScene(); }, EVENT_UPDATE_ALERT_HIDE);
  regLaunchMsg(
      this, [] { gEngine->quit(); }, EVENT_UPDATE_ALERT_EXIT);
}

}  // namespace lumora::launch
