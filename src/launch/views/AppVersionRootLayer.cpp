/*
 * Shows the progress bars and alerts of the two kinds of update over a running scene, driven by
 * launch messages. It listens from onEnter to onExit; a stop message passes through autoShow,
 * which opens the alert or may note it as due. The due flags live in the launch manager and not in
 * this layer, so the layer of a later scene can act on them. For either kind, opening the alert
 * hides its own bar, and closing it brings the bar back.
 */
#include "launch/views/AppVersionRootLayer.h"

#include "engine/Engine.h"
#include "engine/render/ColorLayer.h"
#include "launch/LaunchManager.h"
#include "launch/views/regeng/RegengAlertMediator.h"
#include "launch/views/regeng/RegengProgressMediator.h"
#include "launch/views/update/UpdateAlertMediator.h"
#include "launch/views/update/UpdateProgressMediator.h"

namespace lumora::launch {
namespace {

constexpr int kBlockDepth = 100;
constexpr int kAlertDepth = 101;
constexpr float kTopBarMargin = 16;

void remove(const Weak<Mediator>& view) {
  if (view) view->getComponent().removeFromParent();
}

}  // namespace

void AppVersionRootLayer::init() {
  Layer::init();
  performWithDelay(
      [this] {
        if (gLaunchMgr && gLaunchMgr->getRegengManager().isNeedShowRegengAtApp()) {
          showTopBar<RegengTopProgressMediator>(regeng_);
        }
      },
      0);
}

void AppVersionRootLayer::onEnter() {
  Layer::onEnter();
  // A test may run the game without its launcher.
  if (!gLaunchMgr) return;

  // The due flag goes in by reference, so autoShow sets it in the manager itself.
  const auto updateStopped = [this](DownloadStatus status) {
    autoShow(update_, &AppVersionRootLayer::addUpdateAlert, StrUpdateToast(status), gLaunchMgr->dueAlerts().update);
  };
  const auto regengStopped = [this](RegengStatus status) {
    const RegengFailure failure = gLaunchMgr->getRegengManager().getFailure();
    autoShow(regeng_, &AppVersionRootLayer::addRegengAlert, StrRegengToast(status, failure),
             gLaunchMgr->dueAlerts().regeng);
  };
  const auto handleCheckUpdate = [this](const UpdateCheck& check) {
    // An automatic check causes neither alert nor toast here.
    if (check.isAuto) return;
    if (check.hasUpdate) return addUpdateAlert();
    gLaunch->launchToApp->showToast(check.code == kAnswerFailed ? StrAppCheckUpdateError : StrAppCheckUpdateNone);
  };
  regLaunchMsg(
      this, [this] { removeUpdateAlert(); }, EVENT_UPDATE_ALERT_CANCEL);
  regLaunchMsg(
      this, [this] { removeUpdateAlert(); }, EVENT_UPDATE_ALERT_HIDE);
  regLaunchMsg(
      this, [] { gEngine->quit(); }, EVENT_UPDATE_ALERT_EXIT);
  regLaunchMsg(
      this, [this] { addUpdateAlert(); }, EVENT_UPDATE_TOP_BAR_CLICKED);
  regLaunchMsg(this, updateStopped, EVENT_UPDATE_AUTO_SHOW_ALERT);
  regLaunchMsg(
      this, [this] { removeRegengAlert(); }, EVENT_REGENG_ALERT_CANCEL);
  regLaunchMsg(
      this, [] { gEngine->quit(); }, EVENT_REGENG_ALERT_EXIT);
  regLaunchMsg(
      this, [this] { addRegengAlert(); }, EVENT_REGENG_TOP_BAR_CLICKED);
  regLaunchMsg(this, regengStopped, EVENT_REGENG_AUTO_SHOW_ALERT);
  regLaunchMsg(this, handleCheckUpdate, EVENT_RESPONSE_CHECK_UPDATE);
  regLaunchMsg(
      this, [this] { handleAppAutoShowAlert(); }, EVENT_APP_AUTO_SHOW_ALERT);
}

void AppVersionRootLayer::onExit() {
  // Matches the early return in onEnter: without a manager nothing was registered.
  if (gLaunchMgr) unregAllLaunchMsg(this);
  Layer::onExit();
}

void AppVersionRootLayer::addUpdateAlert() {
  remove(regeng_.topBar);
  // Cleared however the alert comes to open, so a later EVENT_APP_AUTO_SHOW_ALERT does not bring
  // it up a second time.
  gLaunchMgr->dueAlerts().update = false;
  openAlert<AppUpdateAlertMediator>(update_, UpdateAlertMediator::getUpdateLayoutName());
}

void AppVersionRootLayer::removeUpdateAlert() {
  // Cancel and hide both end here. With no alert open, neither touches the bars.
  if (!closeAlert(update_)) return;
  remove(regeng_.topBar);
  showTopBar<UpdateTopProgressMediator>(update_);
}

void AppVersionRootLayer::addRegengAlert() {
  gLaunchMgr->dueAlerts().regeng = false;
  openAlert<RegengAlertMediator>(regeng_, RegengAlertMediator::kLayout);
}

void AppVersionRootLayer::removeRegengAlert() {
  if (closeAlert(regeng_)) showTopBar<RegengTopProgressMediator>(regeng_);
}

void AppVersionRootLayer::autoShow(const Views& views, void (AppVersionRootLayer::*addAlert)(), std::string_view toast,
                                   bool& due) {
  if (gLaunch->launchToApp->shouldAutoShowUpdateAlert()) return (this->*addAlert)();
  // Toast and flag need a visible bar of this kind. While its alert is open the bar is hidden, so
  // the player is not told twice.
  if (!views.topBar || !views.topBar->isVisible() || toast.empty()) return;
  gLaunch->launchToApp->showToast(std::string(toast));
  due = true;
}

void AppVersionRootLayer::handleAppAutoShowAlert() {
  // One alert for each message: with both due, the hot update's flag stays set for the next one.
  if (gLaunchMgr->dueAlerts().update) return addUpdateAlert();
  if (gLaunchMgr->dueAlerts().regeng) addRegengAlert();
}

template <class TopBar>
void AppVersionRootLayer::showTopBar(Views& views) {
  if (!views.topBar) {
    // Placed from the middle of the screen's top edge, with the offset setting the bar 16 points
    // below it.
    views.topBar = Mediator::attach<TopBar>(
        addLayoutAt(*progressRootNode_, "ccs/launch/public/node_top_progress_bar", {0.5f, 1}, 0, {0, -kTopBarMargin}));
  }
  // A bar made while its alert is open starts hidden.
  views.topBar->setVisible(!views.alert);
}

template <class Alert>
void AppVersionRootLayer::openAlert(Views& views, std::string_view layout) {
  if (views.alert) return;
  views.alert = Mediator::attach<Alert>(addLayoutAt(*this, layout, kAnchorCenter, kAlertDepth));
  if (views.topBar) views.topBar->setVisible(false);
  // Both kinds share one block, so a second alert finds it in place and adds none.
  if (block_) return;
  block_ = addChild(create<ColorLayer>(kBlack.withAlpha(150)), kBlockDepth);
  // Returning true claims the touch for the dimmed layer, which lies at depth 100, just under the
  // alerts at 101.
  block_->addTouchListener({.began = [](const Touch&) { return true; }});
}

bool AppVersionRootLayer::closeAlert(Views& views) {
  if (!views.alert) return false;
  remove(views.alert);
  // Relies on the removed alert's weak handle being empty by now, as its node owned the view.
  // While the other kind's alert is open, the block stays.
  if (!update_.alert && !regeng_.alert) block_->removeFromParent();
  return true;
}

}  // namespace lumora::launch
