/*
 * Does what scenes share: builds the controller, plays the music, measures the time on screen and
 * answers account changes by entering another scene. It listens for account messages only from the
 * end of the enter transition to the start of the exit transition, so they start no scene change
 * while this one is still moving in or out.
 */
#include "app/uikit/controller/SceneBase.h"

#include "app/models/authorize/AuthorizeManager.h"
#include "app/network/NetCode.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/AudioManager.h"
#include "app/utils/OnlineParamManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

void handleAccountChange(int code) {
  if (code == NetCode::OK) {
    app->enterScene(SceneId::kLoginScene, 0);
    return;
  }
  const bool playsAlone = gParamsManager->getBoolValueWithVersionCode(kConfigSingleOpen);
  app->enterScene(HomeSceneParams{.toast = playsAlone ? "当前未登录账号,只能进行单机游戏" : "当前未登录账号"});
}

}  // namespace

void SceneBase::init() {
  // Before the new controller exists: whatever reacts to a new day still sees the old one.
  app->checkIsSameDay();
  controller_ = addChild(makeController_());
}

void SceneBase::onEnter() {
  stTime_ = runtime().clock.seconds();
  gAudioMgr->playBackgroundMusic(musicName_);
}

// Without a recorded start the duration is reported as 0.
void SceneBase::onExit() { stSceneDuration(stTime_ ? runtime().clock.seconds() - *stTime_ : 0); }

void SceneBase::onEnterTransitionFinish() {
  regMsg(
      this, [](const AuthFinished& result) { handleAccountChange(result.code); }, EVENT_AUTH_FINISHED);
  regMsg(
      this, [](const AuthNotice& result) { handleAccountChange(result.code); }, EVENT_AUTH_SWITCH_ACCOUNT_FINISHED);
  regMsg(
      this, [] { app->enterScene(SceneId::kAuthorizeScene, 0); }, EVENT_AUTH_EXIT);
}

void SceneBase::onExitTransitionStart() { stopListening(*this); }

// Climbs from the node, itself included, to the nearest SceneBase. A node outside such a scene
// gives null.
ControllerBase* getSceneController(const Node& node) {
  if (const auto* scene = dynamic_cast<const SceneBase*>(&node)) return &scene->getController();
  return node.parent() ? getSceneController(*node.parent()) : nullptr;
}

}  // namespace lumora
