#include "launch/scenes/TransitionScene.h"

#include "engine/widget/Widget.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchStringConfig.h"
#include "launch/views/public/SceneBackgroundMediator.h"

namespace lumora::launch {
namespace {

constexpr double kPatience = 10;
constexpr double kFinishTime = 0.2;

}  // namespace

TransitionScene::TransitionScene(std::function<void(TransitionResult)> endCall)
    : LaunchScene("ccs/launch/transition/scene_transition", [endCall] { endCall(TransitionResult::kFinished); }),
      report_(std::move(endCall)) {}

void TransitionScene::init() {
  LaunchScene::init();
  panel_ = &requireView(*this, "pnlNetConform");
  setClickHandler(requireView<Widget>(*panel_, "btnLeft"), [this] { report_(TransitionResult::kQuit); });
  setClickHandler(requireView<Widget>(*panel_, "btnRight"), [this] {
    report_(TransitionResult::kRetry);
    startPanelTimer();
  });
  startPanelTimer();
  background_ = attachBackground();
  background_->showTip(StrTransitionTip);
}

void TransitionScene::onEnterTransitionFinish() {
  LaunchScene::onEnterTransitionFinish();
  const auto check = [this] { checkStatus(); };
  regLaunchMsg(this, check, EVENT_RESPONSE_VERSION);
  regLaunchMsg(this, check, EVENT_REGENG_STATUS_FLIST_COMPLETE);
  regLaunchMsg(this, check, EVENT_REGENG_STATUS_FAIL);
  // What was awaited may have come since the scene was made.
  checkStatus();
}

void TransitionScene::startPanelTimer() {
  panel_->stopAllActions();
  panel_->setVisible(false);
  panel_->performWithDelay(
      [this] {
        showAuthConform();
        report_(TransitionResult::kPanelShown);
      },
      kPatience);
}

void TransitionScene::addTimer(double seconds) {
  background_->setProgress(100, seconds);
  performWithDelay([this] { showAuthConform(); }, seconds);
}

void TransitionScene::showAuthConform() { panel_->setVisible(true); }

void TransitionScene::checkStatus() {
  if (gLaunch->LaunchUserUrl.empty()) return;
  const bool storeUpdateComesFirst = gLaunchMgr->getUpdateManager().isNeedShowUpdateAtLaunch();
  if (!storeUpdateComesFirst && gLaunchMgr->getRegengManager().isWaitDownloadFlist()) return;

  stopAllActions();
  panel_->stopAllActions();
  background_->setProgress(100, kFinishTime);
  endSceneAfter(kFinishTime);
}

}  // namespace lumora::launch
