#include "launch/scenes/LogoScene.h"

#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "launch/LaunchManager.h"

namespace lumora::launch {
namespace {

constexpr double kFadeInTime = 0.5;
constexpr double kShowTime = 1;

void playOrvekAudioEffect() {
  const std::string sound = "back_music/orvek." + gLaunchMgr->getAppMiddleManager().getAudioFileSuffix();
  if (runtime().files.exists(sound)) Audio::current().playEffect(sound);
}

}  // namespace

LogoScene::LogoScene(std::function<void()> startCall, std::function<void()> endCall)
    : LaunchScene("ccs/launch/logo/scene_logo", std::move(endCall)), startCall_(std::move(startCall)) {}

void LogoScene::init() {
  LaunchScene::init();
  if (Node* splash = findDescendant("Image_splash")) {
    splash->setOpacity(0);
    splash->runAction(act::sequence(act::fadeIn(kFadeInTime), act::call(playOrvekAudioEffect)));
  }
}

void LogoScene::onEnterTransitionFinish() {
  LaunchScene::onEnterTransitionFinish();
  startCall_();
  endSceneAfter(kShowTime);
}

}  // namespace lumora::launch
