/*
 * Runs the day's draw on the sign-in wheel and keeps the activity panel below it up to date. A tap
 * picks the prize from the wheel model, sends its position to the server and locks the dialog; the
 * answer starts the spin, and the end of the spin shows the gain and reloads the view. `state_`
 * holds these steps together, since a reload during kDrawing leaves the pointer alone. The
 * activity half refreshes on its own, when pulled data, the activity's record or a claimed reward
 * comes in.
 */
#include "app/views/alert/sign/SignNewAlertLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/reddiamond/Pulse.h"
#include "app/views/alert/reddiamond/WheelSpin.h"
#include "app/views/alert/sign/SignPointer.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/Offers.h"
#include "base/Bounded.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// The server's other way of saying that today's draw is done.
constexpr int kSignedToday = 510;
constexpr float kHeightWithoutActivity = 680;

}  // namespace

// From one yuan up, the sum is worked out in whole cents and any fraction of a cent is dropped:
// 1.25 times kRedDiamondsPerYuan gives 125 cents, which split into 1 and 25 and read 1.25元. The
// two-digit padding keeps 105 cents from reading 1.5元.
std::string signPrizeText(const Item& prize) {
  if (prize.id != ItemId::kRedDiamond) return getNumberStr(prize.count);
  if (prize.count < kRedDiamondsPerYuan) return fmt::format("{:.2f}元", prize.count / kRedDiamondsPerYuan);
  const int64_t cents = wholeOf<int64_t>(prize.count) * 100 / kRedDiamondsPerYuan;
  return fmt::format("{}.{:02}元", cents / 100, cents % 100);
}

void SignNewAlertLayer::init() {
  GuideManager& guide = gMgr->getGuideManager();
  guiding_ = !guide.isDoneGuideStep(kGuideSignIn);
  if (guiding_) guide.saveGuideStepState(kFeatureGuideLine, kGuideSignIn);
  gMgr->getSignManager().setSignAlertShowed(true);

  setLayout("ccs/app/alert/layer_sign_alert_new");
  btnClose_ = setClickHandler(*this, "btnClose", [this] { closeOnClicked(); }, {.sound = "click3"});
  btnDraw_ = setClickHandler(*this, "btnDraw", [this] { drawOnClicked(); });
  activityPanel_.emplace(view(*this, "pnlBottom"));
  // Measured before the first reloadView(), which may shrink the panel to kHeightWithoutActivity;
  // the layout's height could not be read back after that.
  mainHeight_ = view(*this, "pnlMain").contentSize().height;
  // A record of the rewards that failed is not asked again by the start: the dialog would show the count alone for
  // good.
  gMgr->getSignManager().activity().askRewardsWhileUnknown();
  initSlots();
  reloadView();
  if (!isSignDrawnToday()) reportOffer(kAdPosSignDraw);
}

void SignNewAlertLayer::initSlots() {
  slots_ = gMgr->getSignManager().wheel().getSignDrawConfigs();
  for (const SignSlot& slot : slots_) {
    // The slot's id, not its place in the list, names the node: id 3 fills node3. The server's
    // answer is matched by the same id.
    const Node& node = view(*this, fmt::format("node{}", slot.id));
    view<Label>(node, "lab_count").setText(signPrizeText(slot.item));
    view<Sprite>(node, "imgIcon").setImage("#" + getItemIcon(slot.item.id));
  }
}

void SignNewAlertLayer::onEnterTransitionFinish() {
  const auto handleResponseRecSignActReward = [this](const Answer<SignActReceipt>& answer) {
    answer.ok() ? reloadView() : activityPanel_->enableRows();
  };
  regMsg(this, handleResponseRecSignActReward, EVENT_RESPONSE_REC_SIGN_AWARD);
  regMsg(
      this, [this](const Answer<SignDrawReward>& answer) { handleResponseGetSignDrawAward(answer); },
      EVENT_RESPONSE_GET_SIGN_DRAW_AWARD);
  // The start's records may come while the dialog is up: the activity's end and count, then its rewards.
  regMsg(
      this, [this] { reloadActivity(); }, EVENT_RESPONSE_PULL_DATA);
  regMsg(
      this, [this] { reloadActivity(); }, EVENT_RESPONSE_SIGN_ACTIVITY_DATA);
}

void SignNewAlertLayer::reloadView() {
  // A claimed reward or an expired countdown can lead here in mid-spin. Resting the pointer then
  // would also enable both buttons again.
  if (state_ != DrawState::kDrawing) reloadPointer();
  reloadActivity();
}

void SignNewAlertLayer::reloadPointer() { state_ = restSignWheel(*this, *btnDraw_, *btnClose_, guiding_); }

void SignNewAlertLayer::reloadActivity() {
  SignActivity& activity = gMgr->getSignManager().activity();
  Label& info = view<Label>(*this, "labSignInfo");
  Node& panel = view(*this, "pnlMain");
  // Until its record has told the rewards, a running activity shows as one that is over: the count alone, not an
  // empty panel.
  const int64_t end = activity.getSignActEndTime();
  if (end > ZyTime::GetCurrentTime() && !activity.getSignActRwDatas().empty()) {
    startCountdown(info, end, {"该活动在", "后结束", [this] { reloadView(); }});
    activityPanel_->setVisible(true);
    panel.setContentSize({panel.contentSize().width, mainHeight_});
    return activityPanel_->reloadView();
  }
  // The label serves both branches, so a countdown left running would write over the count.
  stopCountdown(info);
  info.setText(fmt::format("当前已累计签到{}天", activity.getSignCount()));
  activityPanel_->setVisible(false);
  panel.setContentSize({panel.contentSize().width, kHeightWithoutActivity});
}

void SignNewAlertLayer::setDrawBtnStatus(DrawState state) {
  state_ = state;
  showSignDrawState(*this, *btnDraw_, *btnClose_, state);
}

void SignNewAlertLayer::drawOnClicked() {
  if (activityPanel_->isWaitingForVideo()) return;
  view(*this, "nodeHand").setVisible(false);
  // Of the pointer's states only kDrawing disables the button, so a tap after the day's draw still
  // arrives and gets this reply.
  if (isSignDrawnToday()) return showToast("今天已经签到，请明天再来^_^");
  if (guiding_) gZySTMgr->stLEGameGuide(kGuideSignIn, GuideState::kDone);
  stopPulse(*btnDraw_);

  const auto result = gMgr->getSignManager().wheel().getDrawResult();
  // The lock is set only if the request was accepted: with no answer to come, nothing would open
  // the dialog again.
  if (result && gMgr->getPetManager().rewards().requestGetSignDrawAward(result->pos)) {
    setDrawBtnStatus(DrawState::kDrawing);
  }
}

void SignNewAlertLayer::handleResponseGetSignDrawAward(const Answer<SignDrawReward>& answer) {
  const auto slot = std::ranges::find(slots_, answer.data.pos, &SignSlot::id);
  if (!answer.ok() || slot == slots_.end()) {
    // An answer that says the draw was already made leaves the wheel spent; any other failure puts
    // the spin back on offer.
    const bool drawn = answer.code == kSignedToday || answer.code == RedDiamondRewards::kAlreadyDrawn;
    return setDrawBtnStatus(drawn ? DrawState::kDrawn : DrawState::kFree);
  }
  setDrawBtnStatus(DrawState::kDrawing);
  const double target = signSlotRotation(slot->angle);
  // An earlier draw, found paid, comes without its items: they are the slot's.
  const Items items = answer.data.items.empty() ? Items{slot->item} : answer.data.items;
  // `answer` may be gone by the time the wheel stops, so the closure keeps copies.
  spinPointer(*this, *btnDraw_, kLastDrawAngle, target, [this, reward = answer.data, items] {
    // Must precede reloadView(), which skips the pointer as long as the state is kDrawing.
    setDrawBtnStatus(DrawState::kDrawn);
    showGainAwardAlert(items, AlertId::kDailySign, reward.pos);
    reloadView();
  });
}

void SignNewAlertLayer::closeOnClicked() {
  hide();
  sendMsg(EVENT_REFRESH_REDPOINT);
}

void showSignAlertLayer() { showAlert<SignNewAlertLayer>(); }

}  // namespace lumora
