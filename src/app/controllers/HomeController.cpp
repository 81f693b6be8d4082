/*
 * Runs the farm scene: it builds the layers, picks the start-up dialog and shows what claims have
 * paid. Entering, returning to the foreground and arriving account data lead to showStartAlert(),
 * which tries its steps in a fixed order and stops at the first that takes the screen. Award
 * answers reach the handlers registered in listenToAwards(); several of them check the activities'
 * farm-up flag, raised when the enter transition ends and lowered when the exit transition starts.
 * The same two moments stop the online score schedule and, for a logged-in player, start it.
 */
#include "app/controllers/HomeController.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/Reward.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/account/AttestAlertLayer.h"
#include "app/views/alert/account/XieyiAlertLayer.h"
#include "app/views/alert/cashout/HongzuanAlertLayer.h"
#include "app/views/alert/event/RandomEvent.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/gold/OfflineAlertLayer.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"
#include "app/views/home/Facilities.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeRootLayer.h"
#include "app/views/home/Tutorial.h"
#include "app/views/home/entries/EventEntries.h"
#include "app/views/home/hunt/Warehouse.h"
#include "app/views/home/seats/EggBuyer.h"
#include "launch/LaunchManager.h"

namespace lumora {
namespace {

// The reason goes only into the log line of showStartAlert(); it changes neither the steps nor
// their order.
enum StartReason { kEntered = 0, kSignInfoArrived = 1, kSelfInfo = 4, kUserInfo = 5, kBackInForeground = 6 };

constexpr Key<bool> kAttestAlertShowed{"kAttestAlertShowed"};

/// The online level at which a check is compulsory.
constexpr int kStrict = 2;
// Compared for equality: if the top pet is already at level 4 when the chain runs, the
// introduction does not come up.
constexpr int kCashoutIntroLevel = 3;
// A lower bound, unlike the level above: 6 and higher qualify.
constexpr int kSignInLevel = 6;

PetManager& pets() { return gMgr->getPetManager(); }
GuideManager& guide() { return gMgr->getGuideManager(); }

// A failed answer is dropped without a message.
void showAward(const Answer<Reward>& answer) {
  if (answer.ok()) app->showGainAward(answer.data.items);
}

// The already-awarded code is tested first, because the next test has a single toast, the network
// error, for whatever failure is left.
void handleSignAward(const SignAwardAnswer& answer) {
  if (answer.code == NetCode::SIGN_ROULETTE::AWARD_ALREADY) return showToast(ToastId::kAwardGot);
  if (!answer.ok()) return showToast(ToastId::kNetworkError);
  showGainAwardAlert(answer.data.items, AlertId::kDailySign);
}

}  // namespace

void HomeController::init() {
  // Nothing would ever finish the main line, and the farm stays locked until it is finished.
  if (!guide().isOpen() && !guide().isMainlineGuideFinish()) guide().handleSkipMainlineGuide();
  ControllerBase::init();
  for (const std::string& file : readAheadFiles()) readAhead(file);
  setEnableAutoLogin(true);
  setValue(kFirstEnterHomeFlag, false);
}

std::vector<std::string> HomeController::readAheadFiles() {
  // The backdrop of its scenery too, which a login longer than a scene's first seconds would free otherwise.
  std::vector<std::string> files = {"texture/home.plist",     "texture/menu_icon.plist", "texture/hongzuan.plist",
                                    "texture/wheel.plist",    "texture/wheel_10.plist",  "texture/packet.plist",
                                    "image/scene_bg/farm.jpg"};
  std::ranges::copy(EventEntries::arrivalRigs(), std::back_inserter(files));
  return files;
}

std::unique_ptr<SceneRootLayer> HomeController::createSceneRootLayer() { return create<HomeRootLayer>(); }

// The cast is unchecked. It holds because createSceneRootLayer() makes a HomeRootLayer, so this
// may be called only once that layer exists.
HomeMainLayer& HomeController::farm() const { return static_cast<HomeRootLayer&>(getSceneRootLayer()).getMainLayer(); }

void HomeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // At most one message comes up: with both set, the toast is shown and the failed code is not.
  if (params_.toast) {
    showToast(*params_.toast);
  } else if (params_.failedCode) {
    getAlertRootLayer().showNetworkError(fmt::format("其它界面:{}", *params_.failedCode));
  }
  if (gMgr->getLoginManager().legacy().getIsLogining()) getLoadingRootLayer().showLoginAgain();

  Production& production = pets().production();
  // Written only when empty, so a return from another scene keeps the time already there.
  if (!production.getEnterHomeTime()) production.setEnterHomeTime(ZyTime::GetCurrentTime());
  if (auto* launcher = launch::LaunchManager::currentOrNull()) launcher->didShowFarm();
  showStartAlert(kEntered);
  // From now on the farm shows what claims pay after their dialogs have gone.
  pets().activities().setFarmUp(true);
  for (const Items& prize : pets().activities().takeUnshownPrizes()) app->showGainAward(prize);
  if (pets().doubts().takePaidEarlierForTheFarm()) showToast(std::string(kEarlierClaimPaidText));
  // The counterpart of the start in onExitTransitionStart(): the schedule is for the time away
  // from the farm.
  production.stopOnlineScoreSchedule();

  // This does not look at open dialogs as the start-up chain does, and it asks on each entry until
  // the agreement is stored.
  if (gParamsManager->getServiceLevel() == kStrict && !getValue(kAgreeSrvAndSct)) showXieyiAlert();
}

// The farm-up flag goes down before the login test, so it is lowered even when the method returns
// early without saving.
void HomeController::onExitTransitionStart() {
  ControllerBase::onExitTransitionStart();
  // What is paid while another screen is up waits for the farm's return.
  pets().activities().setFarmUp(false);
  // A save on the way to a new login would wipe out the time that the player has been away.
  if (!gMgr->getLoginManager().getIsLogin()) return;
  pets().sync().saveAndUploadChanges();
  pets().production().startOnlineScoreSchedule();
}

void HomeController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(
      this, [this] { showStartAlert(kSignInfoArrived); }, EVENT_RESPONSE_SIGN_INFO);
  // This income arrives outside the start-up chain, so no step of the chain comes before it.
  regMsg(
      this, [this](const OfflineData& income) { showOfflineIncome(income); }, EVENT_GET_OFFLINE_REWARD);
  listenToAwards();
}

// A prize is shown in one of three ways: at once, only while the farm is up, or only while the
// farm is up and the dialog that offered it is closed. The last is for prizes that an open dialog
// shows by itself, where a second display from here would repeat them.
void HomeController::listenToAwards() {
  for (const auto& event : {EVENT_RESPONSE_RC_MAIL_ATTACHMENT, EVENT_RESPONSE_RECV_TASK_RW, EVENT_RESPONSE_ATTEST}) {
    regMsg(this, &showAward, event);
  }
  // Those below, answered while the farm is not up, wait for it with the claims' own record of them.
  const auto whileUp = [](auto show) {
    // The returned handler outlives this call, so it holds its own copy of show. Its generic
    // parameter lets one wrapper take answers of different types.
    return [show](const auto& answer) {
      if (pets().activities().farmUp()) show(answer);
    };
  };
  regMsg(this, whileUp(&showAward), EVENT_RESPONSE_REC_RD_BOX_RW);
  regMsg(this, &showAward, EVENT_GET_ITEM_AWARD);
  regMsg(this, &showAward, EVENT_RESPONSE_REC_INVITE_ACHIEVE);
  regMsg(this, &handleSignAward, EVENT_RESPONSE_SIGN_AWARD);
  // The wheel turns to its prize and then shows it; an answer that comes after the wheel was closed is shown here.
  const auto drawn = [this](const Answer<DrawReward>& answer) {
    if (!answer.ok() || answer.data.items.empty()) return;
    if (!getAlertRootLayer().getAlertLayerWithId(AlertId::kHongzuanDraw)) app->showGainAward(answer.data.items);
  };
  regMsg(this, whileUp(drawn), EVENT_RESPONSE_REC_RD_DRAW_RW);
  // So are a packet and a fund day paid after the dialog that offered them was closed.
  const auto shownUnlessOffered = [this](AlertId offer, auto prize) {
    // A fund day paid while the kHongzuanInvest dialog is open shows nothing here; with that
    // dialog closed and the farm up, prize picks the items out of the answer.
    return [this, offer, prize](const auto& answer) {
      if (!answer.ok() || !pets().activities().farmUp()) return;
      if (!getAlertRootLayer().getAlertLayerWithId(offer)) app->showGainAward(prize(answer.data));
    };
  };
  const auto itsItems = [](const Reward& reward) { return reward.items; };
  regMsg(this, shownUnlessOffered(AlertId::kNewPetHongzuan, itsItems), EVENT_RESPONSE_RECV_MERGE_PET_RW);
  regMsg(this, shownUnlessOffered(AlertId::kHongzuanInvest, itsItems), EVENT_RESPONSE_GET_HONGZUAN_BONUS);
  // Of an amount that no balance tells, it has been told paid without a figure.
  const auto itsAmount = [](const RedDiamondGrant& grant) {
    return grant.amountUnknown ? Items{} : Items{redDiamonds(grant.addRd)};
  };
  regMsg(this, shownUnlessOffered(AlertId::kRegisterHongzuan, itsAmount), EVENT_RESPONSE_RECV_REG_RW);
  // The sign-in's draw turns its wheel and then offers its doubling, which the dialog of the draw's items shows.
  regMsg(this, shownUnlessOffered(AlertId::kDailySign, itsItems), EVENT_RESPONSE_GET_SIGN_DRAW_AWARD);
  regMsg(this, shownUnlessOffered(AlertId::kGotItems, itsItems), EVENT_RESPONSE_SIGN_AD_AWARD);
  regMsg(
      this, [](const Items& prize) { app->showGainAward(prize); }, EVENT_PRIZE_WITHOUT_DIALOG);

  const auto boxOpened = [this](const Answer<BoxReward>& answer) {
    if (!answer.ok()) return;
    // A box whose earlier claim was found paid has nothing new to show; one paid while the farm is not up waits for it.
    if (!answer.data.items.empty() && pets().activities().farmUp()) app->showGainAward(answer.data.items);
    // Each successful answer updates the seat and the red diamond display, even one without items
    // or one that comes while the farm is not up; only the award display depends on those two.
    farm().eggs().didPetDataRdBoxGotRw(answer.data.seatId);
    farm().display().reloadRedDiamond();
  };
  regMsg(this, boxOpened, EVENT_RESPONSE_REC_RD_DP_BOX_RW);
  regMsg(this, boxOpened, EVENT_RESPONSE_REC_RD_LH_BOX_RW);
}

void HomeController::handleEnterForeground() {
  ControllerBase::handleEnterForeground();
  showStartAlert(kBackInForeground);
  reloadProfile();
  farm().facilities().reloadSkillStatus();
}

void HomeController::handleDidResponseSelfInfo() {
  ControllerBase::handleDidResponseSelfInfo();
  showStartAlert(kSelfInfo);
}

// The flag matters only to the base class; the chain runs again for either value.
void HomeController::handleDidResponseUserInfo(bool isSelfInfo) {
  ControllerBase::handleDidResponseUserInfo(isSelfInfo);
  showStartAlert(kUserInfo);
}

void HomeController::feedbackAlertDidClickedCallService(AlertLayerBase& dialog) {
  // One way to the service for every dialog that offers it: the feedback handlers'.
  FeedbackAlertProtocal::feedbackAlertDidClickedCallService(dialog);
}

void HomeController::customizedSignAlertDidClickedRule(CustomizedSignAlertLayer& /*dialog*/) {
  showCustomizedSignHelpLayer();
}

// When the request returns false the dialog stays open, with its confirm button still at hand.
void HomeController::customizedSignAlertDidClickedConfirm(CustomizedSignAlertLayer& dialog) {
  if (requestCustomizedSignAward()) dialog.hide();
}

void HomeController::customizedSignAlertDidClickedGoto(CustomizedSignAlertLayer& dialog) {
  gAppMiddleMgr->customized_openGameCenter();
  dialog.hide();
}

// While a guide is showing, back does nothing, so the exit dialog does not come up in the middle
// of a step.
void HomeController::backOnClicked() {
  if (!getGuideRootLayer().isGuideShowing()) getAlertRootLayer().showExit();
}

bool HomeController::alertDidClickedPlunder() { return farm().searchOnClicked(); }

bool HomeController::alertDidClickedTower() { return farm().towerOnClicked(); }

void HomeController::profileDidClickedKefu() { gAppMiddleMgr->device_callService(0, ""); }

void HomeController::profileDidClickedSocialCenter() {
  gZySTMgr->stLEHomeButtonClicked("社交中心");
  gAppMiddleMgr->app_goToSocialCenter();
}

// The || stops at the first step that returns true, so one run opens at most one of these dialogs
// and the rest wait for a later run. Take a finished tutorial, a top pet of level 6, offline
// income already checked and no draw today: guide, introduction and offline return false, sign-in
// opens, and the identity check is not tried. A new step must return true exactly when it has
// taken the screen.
void HomeController::showStartAlert(int reason) {
  printInfo("start-up chain, reason {}", reason);
  if (getAlertCount() > 0 || autoShowGuide() || autoShowRdAlert() || autoShowOffline() || autoShowSign()) return;
  autoShowAttest();
}

// A guide already on screen counts as well as one started now; either way the later steps are held
// back.
bool HomeController::autoShowGuide() {
  return guide().isOpen() && (farm().tutorial().checkAndExecuteGuide() || getGuideRootLayer().isGuideShowing());
}

bool HomeController::autoShowRdAlert() {
  if (!gParamsManager->isRdOpen() || pets().roster().getTopPetLevel() != kCashoutIntroLevel) return false;
  if (pets().save().getValueForKey(petkey::kHongzuanAlertShowed)) return false;
  // Stored in the save before the dialog opens, so later runs skip this step however the dialog is
  // closed.
  pets().save().setValueForKey(petkey::kHongzuanAlertShowed, true);
  showHongzuanAlert();
  return true;
}

bool HomeController::autoShowOffline() {
  Production& production = pets().production();
  if (production.getOfflineChecked()) return false;
  // Marked before the time is measured, so runs that follow shortly, as account data arrives, do
  // not grant the income again. An absence that is too short uses up the check too.
  production.setOfflineChecked(true);
  pets().save().setValueForKey(petkey::kExitHomeTime, ZyTime::GetCurrentTime());

  const int64_t seconds = production.getSecondsAway();
  // An absence of exactly the minimum still earns nothing.
  if (seconds <= Production::kMinOfflineSeconds) return false;
  const OfflineData income = production.calOfflineData(seconds, true);
  showOfflineIncome(income);
  // With no income there is no dialog, and the chain goes on to the sign-in in the same run.
  return income.score > 0;
}

// Shared by the chain and the offline reward event. The score and the warehouse's selling are
// brought up to date even when the income is 0; only the dialog needs a positive one.
void HomeController::showOfflineIncome(const OfflineData& income) {
  farm().display().reloadScore();
  farm().warehouse().startSellOffhandle();
  if (income.score > 0) showOfflineScoreAlert(income);
}

// Either mark is enough to skip the step: the dialog has already been shown, or today's draw is
// done. Neither is set here.
bool HomeController::autoShowSign() {
  if (!guide().isMainlineGuideFinish() || pets().roster().getTopPetLevel() < kSignInLevel) return false;
  if (gMgr->getSignManager().getSignAlertShowed() || getTodayValue(petkey::kTodayDrawed)) return false;
  showSignAlertLayer();
  return true;
}

bool HomeController::autoShowAttest() {
  if (!guide().isMainlineGuideFinish() || gParamsManager->getAttestLevel() != kStrict) return false;
  if (pets().flags().getPlayerIDCard() || getTodayValue(kAttestAlertShowed)) return false;
  // Marked before the dialog opens, so closing it without an answer puts the question off until
  // another day.
  setTodayValue(kAttestAlertShowed, true);
  showAttestAlert();
  return true;
}

}  // namespace lumora
