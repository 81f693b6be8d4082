/*
 * Runs the login scene from the first request to the entry into the farm, or to an error dialog.
 * Answers arrive as events and end in a status, while a timeline of delayed steps moves the bar.
 * An answer that comes during the first phase is only kept, and endFirstPhase acts on it; a later
 * one is acted on at once. A lost connection skips the status and goes straight to the failure.
 */
#include "app/controllers/LoginController.h"

#include <fmt/format.h>

#include "app/controllers/HomeController.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/st/STManager.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/Logging.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/login/LoginSceneRootLayer.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"

namespace lumora {
namespace {

// The whole wait, first phase included: 0.5 s and then 9.5 s more before the time-out.
constexpr double kTotalSeconds = 10;
constexpr double kFirstPhaseSeconds = 0.5;
constexpr double kCompletionSeconds = 0.6;

constexpr Key<bool> kIsAgreePrivacyPolicy{"isAgreePrivacyPolicy"};

}  // namespace

// The caller gets the ownership and screen_ only observes. It has to be set here, since init
// already moves the bar through it.
std::unique_ptr<SceneRootLayer> LoginController::createSceneRootLayer() {
  auto screen = create<LoginSceneRootLayer>();
  screen_ = screen.get();
  return screen;
}

void LoginController::init() {
  ControllerBase::init();
  gMgr->getLoginManager().beginLogin();
  setMinEnabled(false);
  // The farm comes next: what it reads ahead is this scene's too, so that a farm that leads here keeps it, and one
  // that has not been shown yet has it decoded while the bar runs, not in its first frames.
  for (const std::string& file : HomeController::readAheadFiles()) {
    // The callback takes its own copy of the name, because the list that the loop walks is gone
    // once the loop ends.
    readAhead(file, [file] { printInfo("preloaded {}", file); });
  }
  screen_->setProgressValueTo(0.25, kFirstPhaseSeconds);
  performWithDelay([this] { endFirstPhase(); }, kFirstPhaseSeconds);
}

void LoginController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // Loading time is counted from the end of the transition, so the 0.5 s phase started in init may
  // already be running.
  startTime_ = runtime().clock.now();
  gMgr->getPetManager().production().stopOnlineScoreSchedule();
  gMgr->getLoginManager().requestAuth();
}

void LoginController::onExitTransitionStart() {
  gZySTMgr->stLELoadingTime(fmt::format("{:.2f}", runtime().clock.now() - startTime_));
  ControllerBase::onExitTransitionStart();
}

// After a good authorisation, and after a switch that needs a download, the login manager goes on by itself.
void LoginController::initEventListener() {
  ControllerBase::initEventListener();
  // The refusal flag is only ever raised here, so a later answer with another code does not turn
  // the refusal dialog back into a network error.
  const auto handleAuth = [this](const Answer<>& answer) {
    refuseLogin_ |= answer.code == kCodeLoginRefused;
    if (!answer.ok()) record(Status::kFailed);
  };
  const auto handleSwitch = [this](const SwitchAnswer& answer) {
    if (!answer.ok()) return record(Status::kFailed);
    if (!answer.needDownload) record(Status::kSucceeded);
  };
  const auto handleDownload = [this](const Answer<>& answer) {
    record(answer.ok() ? Status::kSucceeded : Status::kFailed);
  };
  const auto handleLostConnection = [this] {
    screen_->stopProgress();
    didLoginFailed();
  };
  regMsg(this, handleAuth, EVENT_RESPONSE_AUTH);
  regMsg(this, handleSwitch, EVENT_RESPONSE_SWITCH);
  regMsg(this, handleDownload, EVENT_RESPONSE_DOWNLOAD);
  regMsg(this, handleLostConnection, EVENT_HTTP_REQUEST_FAIL);
  regMsg(this, handleLostConnection, EVENT_NETWORK_STATUS_CHANGE);
}

// With an answer at 0.2 s the bar still runs to 0.5 s and act follows here. Without one, the bar
// creeps to 0.9 over the remaining 9.5 s, and the time-out is set for the same moment.
void LoginController::endFirstPhase() {
  firstPhaseOver_ = true;
  if (loginStatus_ != Status::kWaiting) return act();
  screen_->setProgressValueTo(0.9, kTotalSeconds - kFirstPhaseSeconds);
  performWithDelay([this] { didLoginFailed(); }, kTotalSeconds - kFirstPhaseSeconds);
}

// An early status is stored without touching the bar; a later one first halts it.
void LoginController::record(Status status) {
  loginStatus_ = status;
  if (!firstPhaseOver_) return;
  screen_->stopProgress();
  act();
}

void LoginController::act() { loginStatus_ == Status::kSucceeded ? didLoginSuccessful() : didLoginFailed(); }

// The listeners stay: a success that comes after the time-out still saves the login.
void LoginController::didLoginFailed() {
  stopAllActions();
  if (refuseLogin_) {
    getAlertRootLayer().addAlertLayerWithConfig(AlertId::kLoginRefuse);
  } else {
    getAlertRootLayer().showNetworkError("重新连接超时");
  }
}

void LoginController::didLoginSuccessful() {
  // The exchange returns the old flag while setting it, so the role is reported once even if a
  // success is handled twice.
  if (!std::exchange(gLaunch->LaunchReportState.role_loaded, true)) {
    gAppMiddleMgr->report_brel_info("role_loaded", getValue(kSdkUuid));
  }
  // Drops the pending time-out. It must come before the entry is scheduled below, or it would
  // cancel that too.
  stopAllActions();
  screen_->setProgressValueTo(1, kCompletionSeconds);
  gMgr->getLoginManager().didLoginSuccess();

  const auto enterHome = [] {
    gMgr->getAdManager().online().startOnlineSchedule();
    app->enterScene(SceneId::kHomeScene);
  };
  // The entry waits 0.61 s, just longer than the 0.6 s in which the bar fills up.
  performWithDelay(enterHome, kCompletionSeconds + 0.01);
}

// Asks only while the online switch is on and no consent is stored on the device.
bool LoginController::isNeedAgreePrivacyPolicy() const {
  return gParamsManager->getBoolValueWithVersionCode(kConfigPrivacyPolicyOpen) && !getValue(kIsAgreePrivacyPolicy);
}

}  // namespace lumora
