/*
 * Keeps at most one waiting overlay over a scene: a request while it is up resets the same layer,
 * and a request after it has closed makes a new one. The named show methods are presets of text,
 * time-out and what follows it, and go through showLoading. The root holds the overlay weakly and
 * lets go of it when the layer reports that it has closed. Without the release flag, the root also
 * shows the version and, if set, the frame rate.
 */
#include "app/uikit/root/LoadingRootLayer.h"

#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/FrameRateLabel.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr double kLoginTimeOut = 15;
constexpr float kHintGap = 14;

// Makes a time-out handler that owns its reason, because it runs seconds after the method that
// made it has returned. It hides the layer itself, as nothing else does once a handler is given.
auto failWithNetworkError(std::string reason) {
  return [reason = std::move(reason)](AlertLayerBase& layer) {
    alertRoot().showNetworkError(reason);
    layer.hide();
  };
}

}  // namespace

void LoadingLayer::init() {
  addBlockLayer();
  Node& root = setRootNode(create<Node>());
  Sprite* spinner = root.add<Sprite>("#public_loading_01.png");
  spinner->runAction(act::forever(act::rotateBy(1, 720)));
  hintLabel_ = root.add<Label>("", TextStyle{.size = 26, .color = {144, 240, 251}, .outline = TextOutline{kBlack, 1}});
  hintLabel_->setName("labHint");
  hintLabel_->setAnchorPoint({0.5, 1});
  // The hint hangs by its top edge below the spinner: for a spinner 80 high, at -40 - 14 = -54.
  // Both are children of the root node, so moving that moves them together.
  hintLabel_->setPositionY(-spinner->contentSize().height / 2 - kHintGap);
}

// Takes over the options as a whole: a flag left at its default switches off what an earlier
// request had switched on. The show delay is not read here.
void LoadingLayer::reset(const LoadingOptions& options) {
  getBlockLayer()->setVisible(options.needBlock);
  setEnableBackKeyToClose(options.enableBackKeyToClose);
  setEnableOutside(options.enableOutside);
  getRootNode()->setPosition(options.pos.value_or(contentSize().center()));
  hintLabel_->setText(options.text);

  // A time-out left running keeps its own handler too; a callBack given without a delayTime is not
  // used.
  if (!options.delayTime) return;
  // The earlier time-out has to go first, or it would end the new request too soon.
  stopAction(timeOut_);
  // The handler is copied, since the options may be gone by the time it is called.
  const auto timeOut = [this, callback = options.callBack] {
    // A hidden overlay stays in the scene for one more frame.
    if (!getHiding()) callback ? callback(*this) : hide();
  };
  timeOut_ = performWithDelay(timeOut, *options.delayTime);
}

void LoadingRootLayer::init() {
  if (runtime().kIsRelease) return;
  setFrameRateShown(getValue(kIsShowFPS));
  Label* version = add<Label>("版本：" + gAppMiddleMgr->getVersion(), TextStyle{.size = 24, .color = {162, 159, 159}});
  version->setPosition(contentSize().at({0.5, 1}) - Vec2(0, 20));
  version->setAnchoring({.position = {0.5, 1}});
}

void LoadingRootLayer::setFrameRateShown(bool shown) {
  // The weak handle itself tells whether the counter is up, so asking for the present state
  // changes nothing and a second counter cannot appear.
  if (runtime().kIsRelease || shown == static_cast<bool>(frameRate_)) return;
  if (shown) {
    frameRate_ = add<FrameRateLabel>();
  } else {
    frameRate_->removeFromParent();
  }
}

void LoadingRootLayer::showLoading(const LoadingOptions& options) {
  if (loadingLayer_) {
    loadingLayer_->reset(options);
  } else {
    loadingLayer_ = addChild(create<LoadingLayer>(), 1);
    // The target is set before show, so that the closing is reported back here, and reset comes
    // before show, so that the layer appears with its options in place.
    loadingLayer_->setAlertTarget({this, *this});
    loadingLayer_->reset(options);
    loadingLayer_->show(options.delayShowTime);
  }
  // As a dialog does, an overlay that blocks ends the touch under it.
  if (options.needBlock) Stage::current().input().cancelTouchUnder(*loadingLayer_);
}

void LoadingRootLayer::hideLoading() {
  if (loadingLayer_) loadingLayer_->hide();
}

void LoadingRootLayer::didCloseAlertLayer(AlertLayerBase& alert) {
  // Lets go only of the overlay that is held now; a report from another layer leaves it alone.
  if (loadingLayer_.get() == &alert) loadingLayer_.reset();
}

bool LoadingRootLayer::backKeyOnClicked() {
  if (!loadingLayer_) return false;
  loadingLayer_->backKeyOnClicked();
  return true;
}

void LoadingRootLayer::showLoginAgain() {
  showLoading({.delayShowTime = 0.2,
               .needBlock = true,
               .text = "正在登录...",
               .delayTime = kLoginTimeOut,
               .callBack = failWithNetworkError("重新连接超时")});
}

void LoadingRootLayer::showSwitchAccount() {
  showLoading({.needBlock = true,
               .text = "切换账号中...",
               .delayTime = kLoginTimeOut,
               .callBack = failWithNetworkError("登录超时")});
}

void LoadingRootLayer::showPayLoading() {
  // No handler is given, so the time-out simply hides the overlay.
  showLoading({.needBlock = true, .text = "正在支付...", .delayTime = gAppMiddleMgr->app_isAppStore() ? 15 : 2});
}

void LoadingRootLayer::showNetworkLoading(std::string text, double delayShowTime) {
  showLoading({.delayShowTime = delayShowTime, .needBlock = true, .text = std::move(text), .delayTime = 10});
}

void LoadingRootLayer::showCheckVersionLoading(std::function<void()> timedOut) {
  // The overlay starts to hide before the caller is told. An empty function is allowed, and then
  // hiding is all that happens.
  const auto giveUp = [timedOut = std::move(timedOut)](AlertLayerBase& layer) {
    layer.hide();
    if (timedOut) timedOut();
  };
  showLoading({.needBlock = true, .text = "正在检查版本更新...", .delayTime = 15, .callBack = giveUp});
}

void LoadingRootLayer::showRestoreLoading() {
  showLoading({.needBlock = true, .text = "正在回到牌局...", .delayTime = 30});
}

// Neither blocks nor sets a time-out: it stays until it is hidden by a call or by a time-out that
// another request has set.
void LoadingRootLayer::showGetingActivityInfoLoading() { showLoading({.text = "正在获取活动信息中..."}); }

}  // namespace lumora
