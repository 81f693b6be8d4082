#include "launch/scenes/LaunchScene.h"

#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "launch/LaunchManager.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "launch/views/regeng/RegengDebugInfoLayer.h"

namespace lumora::launch {

void LaunchScene::addTestUI() {
  constexpr int kDepth = 100;
  if (gLaunchMgr->getUserDefaultManager().getValueForKey(kDebugIsShowRegengDebugInfo)) {
    addChild(create<RegengDebugInfoLayer>(), kDepth);
  }
  Button* skip = addChild(create<Button>(), kDepth);
  skip->title().setStyle({.size = 32, .color = {255, 0, 0}});
  skip->title().setText("跳过");
  skip->setContentSize(skip->title().contentSize());
  skip->setAnchorPoint({1, 1});
  skip->setPosition(screenSize().at({1, 1}));
  skip->setTouchCallback([this](TouchEventType) { endScene(); });
}

void LaunchScene::init() {
  Scene::init();
  addChild(loadLayout(layout_), -1);
}

void LaunchScene::onExitTransitionStart() {
  unregAllLaunchMsg(this);
  Scene::onExitTransitionStart();
}

SceneBackgroundMediator* LaunchScene::attachBackground() {
  return Mediator::attach<SceneBackgroundMediator>(requireView(*this, "layer_loading_bg"));
}

void LaunchScene::endScene() {
  if (const auto endCall = std::exchange(endCall_, nullptr)) endCall();
}

void LaunchScene::endSceneAfter(double seconds) {
  performWithDelay([this] { endScene(); }, seconds);
}

}  // namespace lumora::launch
