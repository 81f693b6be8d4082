/*
 * Runs a daily prize wheel and a strip of five sign-in days. A tap on the draw button sends a slot
 * to the server, and the pointer turns only when the answer comes: both answer handlers lead to
 * spinTo or drawRefused. They act only while state_ is kDrawing, so that state must be set for
 * each draw sent. redDiamondMode_, read once in init, decides which request a draw sends and how
 * the strip is filled.
 */
#include "app/views/alert/sign/SignAlertLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/configs/rows/SignRows.h"
#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/reddiamond/Pulse.h"
#include "app/views/alert/reddiamond/WheelSpin.h"
#include "app/views/alert/sign/SignPointer.h"
#include "app/views/public/ImgValueNode.h"
#include "base/Bounded.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kSlotRadius = 164;
constexpr float kSlotSide = 50;
constexpr float kLargeSlotSide = 84;
constexpr float kSlotFont = 26;
constexpr float kLargeSlotFont = 32;
constexpr float kSlotLabelBelow = 30;
constexpr double kLightTurnSeconds = 0.5;
constexpr float kLightTurn = 30;
constexpr double kStatePulseSeconds = 0.3;
constexpr float kStatePulse = 1.2f;
constexpr float kStateScale = 0.8f;
/// Days shown before the red-diamond sign day.
constexpr int kDaysBefore = 3;
constexpr std::string_view kComeTomorrow = "今日已经签到，请明天再来^_^";

// These two slots get the larger icon, the larger font and a label set lower.
bool isLargeSlot(int id) { return id == 9 || id == 10; }

// The enum's number is part of the image name, so renumbering SignState would change the pictures.
std::string stateImage(SignState state) { return fmt::format("#sign_state_{}.png", static_cast<int>(state)); }

}  // namespace

// Needs a table with at least one row. If its last day is 30, then 45 is read as 30 and -2 as 0.
int SignAlertLayer::redDiamondSignDay(int signDay) {
  // The server's number may be anything; the days after it must still be countable.
  return std::clamp(signDay, 0, gTables->signDayDiamonds().back().day);
}

// Sign day 10 gives days 7 to 11, with 7 to 10 received and 11 pending. Sign day 2 gives days 1 to
// 5, since the strip never starts before day 1, and sign day 0 shows those five all pending.
std::array<SignAlertLayer::StripDay, SignAlertLayer::kStripDays> SignAlertLayer::redDiamondStrip(int signDay) {
  signDay = redDiamondSignDay(signDay);
  std::array<StripDay, kStripDays> strip{};
  const int first = std::max(1, signDay - kDaysBefore);
  for (int index = 0; index < kStripDays; ++index) {
    const int day = first + index;
    strip[index] = {day, day <= signDay ? SignState::kReceived : SignState::kPending,
                    gMgr->getSignManager().getSignAward(day)};
  }
  return strip;
}

void SignAlertLayer::init() {
  redDiamondMode_ = gParamsManager->isRdOpen();
  GuideManager& guide = gMgr->getGuideManager();
  // Read before the step is saved below; from then on guiding_ alone carries the tutorial for this
  // dialog.
  guiding_ = !guide.isDoneGuideStep(kGuideSignIn);
  if (guiding_) guide.saveGuideStepState(kFeatureGuideLine, kGuideSignIn);
  gMgr->getSignManager().setSignAlertShowed(true);

  setLayout("ccs/app/alert/layer_sign_alert");
  btnClose_ = setClickHandler(*this, "btnClose", [this] { hide(); }, {.sound = "click3"});
  btnDraw_ = setClickHandler(*this, "btnDraw", [this] { drawOnClicked(); });
  for (int index = 0; index < kStripDays; ++index) {
    const Node& bar = view(*this, fmt::format("nodeBar{}", index + 1));
    bars_[index] = setClickHandler(bar, "btnBar", [this, index] { barOnClicked(index); });
    // Named by number because fillDay looks the value up from the dialog by this name.
    add<ImgValueNode>(view(bar, "nodeRich"))->setName(fmt::format("valueBar{}", index + 1));
  }
  initSlots();
  // Comes last, as fillDay needs the bars and value nodes made above.
  reloadView();
}

void SignAlertLayer::initSlots() {
  slots_ = gMgr->getSignManager().wheel().getSignDrawConfigs();
  Node& center = view(*this, "nodeCenter");
  for (const SignSlot& slot : slots_) {
    const bool large = isLargeSlot(slot.id);
    // Slot angles count anticlockwise from three o'clock: 90 degrees puts the prize at (0, 164),
    // straight above the center.
    const double radians = slot.angle * std::numbers::pi / 180;
    auto* prize = center.add<Node>();
    prize->setName(fmt::format("slot{}", slot.id));
    prize->setPosition(
        {static_cast<float>(kSlotRadius * std::cos(radians)), static_cast<float>(kSlotRadius * std::sin(radians))});
    const float side = large ? kLargeSlotSide : kSlotSide;
    const bool diamonds = slot.item.id == ItemId::kDiamond;
    auto* icon =
        prize->add<Sprite>(diamonds ? "#public_diamond_mid.png" : "#public_hongzuan_mid.png", Size{side, side});
    icon->setName("imgIcon");
    icon->setPosition({0, side / 4});
    auto* count = prize->add<Label>(
        diamonds ? getNumberStr(slot.item.count) : getRmbStr(slot.item.count),
        TextStyle{.size = large ? kLargeSlotFont : kSlotFont, .bold = true, .outline = TextOutline{{122, 28, 20}, 3}});
    count->setName("lab_count");
    // The factor keeps the labels of both sizes level: a common slot has its label at 12.5 - 30 =
    // -17.5, a large one at 21 - 39 = -18.
    count->setPosition({0, side / 4 - kSlotLabelBelow * (large ? 1.3f : 1.f)});
  }
}

void SignAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  regMsg(
      this,
      [this](const Answer<SignInfo>& answer) {
        // After a failed answer the view keeps what it shows.
        if (answer.ok()) reloadView();
      },
      EVENT_RESPONSE_SIGN_INFO);
  regMsg(
      this, [this](const SignAwardAnswer& answer) { handleResponseSignAward(answer); }, EVENT_RESPONSE_SIGN_AWARD);
  regMsg(
      this, [this](const DiamondAnswer& answer) { handleResponseChangeDiamond(answer); },
      EVENT_RESPONSE_CHANGE_DIAMOND);
  regMsg(
      this, [this](const Answer<SignDrawReward>& answer) { handleResponseGetSignDrawAward(answer); },
      EVENT_RESPONSE_GET_SIGN_DRAW_AWARD);
  // The server's record of the sign day.
  regMsg(
      this, [this] { reloadStrip(); }, EVENT_RESPONSE_PULL_DATA);
}

void SignAlertLayer::reloadView() {
  // A sign-in answer may arrive in mid-draw. Resting the pointer then would replace kDrawing, and
  // the draw's own answer would be ignored.
  if (state_ != DrawState::kDrawing) reloadPointer();
  reloadStrip();
}

void SignAlertLayer::reloadPointer() { state_ = restSignWheel(*this, *btnDraw_, *btnClose_, guiding_); }

void SignAlertLayer::reloadStrip() {
  SignManager& sign = gMgr->getSignManager();
  Label& total = view<Label>(view(*this, "imgTotalBg"), "labValue");
  if (redDiamondMode_) {
    // Without a sign day from the server the strip reads 0: days 1 to 5, all pending.
    const int signDay = redDiamondSignDay(sign.getSignInfo().rdSignDay.value_or(0));
    total.setText(fmt::format("{}天", signDay));
    strip_ = redDiamondStrip(signDay);
  } else {
    const SignInfo& info = sign.getSignInfo();
    total.setText(fmt::format("{}天", sign.activity().getSignCount()));
    // The strip starts at the first recorded day: a front day of 6 gives days 6 to 10, and no
    // record gives 1 to 5.
    const int first = info.gotStates.empty() ? 1 : info.gotStates.front().day;
    for (int index = 0; index < kStripDays; ++index) {
      const int day = first + index;
      strip_[index] = {day, sign.getSignState(day), sign.getSignAward(day)};
    }
  }
  for (int index = 0; index < kStripDays; ++index) fillDay(index, strip_[index]);
  const bool pointAtFirst = !redDiamondMode_ && guiding_ && strip_[0].state == SignState::kSigned;
  view(*this, "nodeBarHand").setVisible(pointAtFirst);
}

void SignAlertLayer::fillDay(int index, const StripDay& day) {
  const Node& bar = view(*this, fmt::format("nodeBar{}", index + 1));
  // Also undoes the disabling in barOnClicked. In red-diamond mode the bars can't be tapped, so
  // the strip is for display only.
  bars_[index]->setEnabled(!redDiamondMode_);
  view<Label>(bar, "labDate").setText(fmt::format("{}天", day.day));

  auto& state = view<Sprite>(bar, "spriteState");
  // A refresh may come in mid-pulse. Without the stop and the reset, pulses would pile up on the
  // sprite, and a day just received would keep whatever scale it had.
  state.stopAllActions();
  state.setScale(kStateScale);
  // A day with no state looks pending, but barOnClicked answers it with a toast of its own.
  state.setImage(stateImage(day.state.value_or(SignState::kPending)));
  Node& light = view(bar, "imgCan");
  light.stopAllActions();
  const bool claimable = day.state == SignState::kSigned;
  light.setVisible(claimable);
  if (claimable) {
    light.runAction(act::forever(act::rotateBy(kLightTurnSeconds, kLightTurn)));
    // Throbs between 0.8 and 0.96.
    state.runAction(act::forever(act::sequence(act::scaleTo(kStatePulseSeconds, kStateScale * kStatePulse),
                                               act::scaleTo(kStatePulseSeconds, kStateScale))));
  }
  view(bar, "spriteReceived").setVisible(day.state == SignState::kReceived);

  if (redDiamondMode_) view<Sprite>(bar, "image").setImage("#public_diamond_small.png");
  view<ImgValueNode>(*this, fmt::format("valueBar{}", index + 1)).setValue(getNumberStr(day.reward));
}

// Keeps state_ and the pictures in step; a change of state_ alone would leave the button showing
// the old one.
void SignAlertLayer::setDrawBtnStatus(DrawState state) {
  state_ = state;
  showSignDrawState(*this, *btnDraw_, *btnClose_, state);
}

void SignAlertLayer::barOnClicked(int index) {
  const StripDay& day = strip_[index];
  if (!day.state) return showToast(ToastId::kDrawAndMoreReward);
  switch (*day.state) {
    case SignState::kReceived:
      return showToast(ToastId::kDrawAwardGot);
    case SignState::kPending:
      return showToast(ToastId::kNeedDrawFirst);
    case SignState::kSigned:
      // Blocks a second request for the same day until the answer redraws the strip.
      bars_[index]->setEnabled(false);
      view(*this, "nodeBarHand").setVisible(false);
      gMgr->getSignManager().requestGetSignAward(day.day, day.reward);
      return;
  }
}

void SignAlertLayer::drawOnClicked() {
  view(*this, "nodeHand").setVisible(false);
  if (isSignDrawnToday()) return showToast(ToastId::kTodayDrawed);
  // The slot is picked before anything is sent. With no result the tap ends here, and the button
  // stays as it was.
  const auto result = gMgr->getSignManager().wheel().getDrawResult();
  if (!result) return;

  bool sent = false;
  if (redDiamondMode_) {
    // Only the position goes out here. The diamond change below also carries the slot's items,
    // which its answer handler reads back from the params.
    sent = static_cast<bool>(gMgr->getPetManager().rewards().requestGetSignDrawAward(result->pos));
  } else if (const auto slot = std::ranges::find(slots_, result->pos, &SignSlot::id); slot != slots_.end()) {
    sent = static_cast<bool>(
        gMgr->getPetManager().diamonds().requestChangeDiamond({.actId = kAdPosDraw,
                                                               .chgValue = wholeOf<int64_t>(slot->item.count),
                                                               .pos = result->pos,
                                                               .items = Items{slot->item}}));
  }
  // Nothing is under way, so the button must stay free and go on pulsing.
  if (!sent) return;
  stopPulse(*btnDraw_);
  setDrawBtnStatus(DrawState::kDrawing);
}

// Both kinds of draw end up here with the position to stop at and the items to announce.
void SignAlertLayer::spinTo(int pos, Items items) {
  const auto slot = std::ranges::find(slots_, pos, &SignSlot::id);
  // An unknown position, or the 0 that stands in for an absent one, has no angle to stop at unless
  // a slot has that id. It is handled as a failed draw, which frees the button.
  if (slot == slots_.end()) return drawRefused(0, DrawState::kFree);
  if (guiding_) guiding_ = false;
  const double target = signSlotRotation(slot->angle);
  // The callback owns the items, since it runs seconds after the answer has been handled.
  spinPointer(*this, *btnDraw_, kLastDrawAngle, target, [this, pos, items = std::move(items)] {
    // Must come before reloadView, which leaves the pointer alone while the state is still
    // kDrawing.
    setDrawBtnStatus(DrawState::kDrawn);
    showGainAwardAlert(items, AlertId::kDailySign, pos);
    reloadView();
  });
}

void SignAlertLayer::handleResponseGetSignDrawAward(const Answer<SignDrawReward>& answer) {
  // An answer that arrives while this dialog has no draw under way must not start a spin.
  if (state_ != DrawState::kDrawing) return;
  // The draw's own answer of the server's failure has been told with it.
  if (!answer.ok()) return drawRefused(answer.code, DrawState::kDrawn, answer.code == ClaimDoubts::kServerFault);
  // An answer with neither items nor a known slot falls through to spinTo, which turns it down.
  const auto slot = std::ranges::find(slots_, answer.data.pos, &SignSlot::id);
  // An earlier draw, found paid, comes without its items: they are the slot's.
  if (answer.data.items.empty() && slot != slots_.end()) return spinTo(answer.data.pos, Items{slot->item});
  spinTo(answer.data.pos, answer.data.items);
}

void SignAlertLayer::handleResponseChangeDiamond(const DiamondAnswer& answer) {
  // Other diamond changes raise the same event, so the action id is checked as well as the state.
  if (answer.actId != kAdPosDraw || state_ != DrawState::kDrawing) return;
  if (!answer.ok()) return drawRefused(answer.code, DrawState::kFree);
  spinTo(answer.params.pos.value_or(0), answer.params.items.value_or(Items{}));
}

// onDone counts only for the code that says today's draw is done; any other code frees the button.
void SignAlertLayer::drawRefused(int code, DrawState onDone, bool told) {
  if (code == RedDiamondRewards::kAlreadyDrawn) {
    setDrawBtnStatus(onDone);
    showToast(std::string(kComeTomorrow));
  } else {
    setDrawBtnStatus(DrawState::kFree);
    if (!told) showToast(ToastId::kNetworkError);
  }
  // drawOnClicked stopped the pulse when the request went out, so a button that is free again
  // needs it restarted.
  if (state_ == DrawState::kFree) startPulse(*btnDraw_, kPointerPulseSeconds);
}

void SignAlertLayer::handleResponseSignAward(const SignAwardAnswer& /*answer*/) {
  // Redrawn whatever the answer, so that no day stays disabled.
  reloadStrip();
}

void showOlderSignAlertLayer() { showAlert<SignAlertLayer>(); }

}  // namespace lumora
