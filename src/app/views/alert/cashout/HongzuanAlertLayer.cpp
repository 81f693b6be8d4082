/*
 * Lists the cash-out tiers as buttons, keeps one selected, shows what that tier still requires and
 * passes a cash-out on through a gate. initTiers fills `btnRmbs_` once; later steps look tiers up
 * by id, there or in the shared Cashout model. Server data, balance changes and successful
 * cash-outs lead back to reloadView, which redraws the amounts and tiers and then the condition. A
 * tap on a wallet meets the refusal, the real-name check and the gate, in that order.
 */
#include "app/views/alert/cashout/HongzuanAlertLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/Item.h"
#include "app/configs/rows/MessageRows.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/cashout/CashoutHelp.h"
#include "app/views/alert/cashout/CashoutRules.h"
#include "app/views/alert/cashout/TXHisAlertLayer.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/ImgValueNode.h"
#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr int kFirstTierId = 1;
// The values of `onceOpt`.
constexpr int kOneTimeTierOpen = 0;
constexpr int kOneTimeTierUsed = 1;
/// The one-time tier shares the place of the first, so this many fit into one row.
constexpr size_t kTiersOfOneRow = 4;
constexpr float kOneRowY = 202;
constexpr float kUsedUpTextScale = 0.75f;
/// More needs the real-name check.
constexpr double kMaxAnonymousYuan = 1;

Cashout& cashout() { return gMgr->getPetManager().cashout(); }

void showPlatformNotice() {
  alertRoot().addAlertLayer(
      {.msg = gMgr->getUserManager().getBrelDescInfo(), .needCloseBtn = true, .rightBtnIcon = "btn_word_qd.png"});
}

}  // namespace

void HongzuanAlertLayer::init() {
  setLayout("ccs/app/alert/layer_hongzuan_alert");
  setClickHandler(*this, "btnClose", [this] { askTargetToClose(); }, {.sound = "click3"});
  setClickHandler(*this, "btnWechat", [this] { cashoutOnClicked(kBrelAuthWX); });
  setClickHandler(*this, "btnAlipay", [this] { cashoutOnClicked(kBrelAuthZFB); });
  initLinks();
  initTiers();
  reloadView();
}

void HongzuanAlertLayer::initLinks() {
  const auto link = [this](std::string_view button, const char* label, void (*open)()) {
    setClickHandler(*this, button, [label, open] {
      gZySTMgr->stLEHongzuanAlertClicked(label);
      open();
    });
  };
  link("btnTXHis", "提现记录", showTXHisAlert);
  link("btnRdRule", "赚钱方法", showHongzuanRuleAlert);
  link("btnWxHelp", "微信提现步骤", showWxCashoutHelpAlert);
  link("btnBrelHelp", "栗栗快讯提现说明", showPlatformNotice);
}

void HongzuanAlertLayer::initTiers() {
  const std::vector<CashoutTier>& tiers = cashout().getTXConfigs();
  for (const CashoutTier& tier : tiers) {
    Button* button =
        setClickHandler(*this, fmt::format("btnRMB{}", tier.id), [this, id = tier.id] { selectOnClicked(id); });
    button->setVisible(true);
    // Four tiers or fewer fit one row, so each is moved to that row's height; with five or more
    // the layout's own positions stay.
    if (tiers.size() <= kTiersOfOneRow) button->setPositionY(kOneRowY);
    view<Label>(*button, "labRmb").setText(numberText(tier.rmb) + "元");
    ImgValueNode* price = add<ImgValueNode>(*button);
    price->setValue(cashoutNumberStr(tier.rd));
    btnRmbs_[tier.id] = {button, price};
  }
}

void HongzuanAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this] { reloadView(); }, EVENT_RESPONSE_RED_PACKET_PULL_DATA);
  regMsg(
      this, [this] { reloadView(); }, EVENT_BALANCE_CHANGED);
  const auto onFriendCount = [this](const FriendCountAnswer& answer) {
    // An answer for a tier that is no longer selected is ignored, as the condition on show belongs
    // to another.
    if (answer.ok() && answer.optId == selectedId_) refreshCondition();
  };
  regMsg(this, onFriendCount, EVENT_RESPONSE_GET_CWD_FRIEND_COUNT);
  for (const auto event : {EVENT_RESPONSE_BREL_CASHOUT, EVENT_RESPONSE_WX_CASHOUT, EVENT_RESPONSE_ALI_CASHOUT}) {
    regMsg(
        this, [this](const Answer<CashoutResult>& answer) { handleCashedOut(answer); }, event);
  }
  // Sent after the handlers are in place, so that its answer finds them.
  cashout().requestRedPacketPullData();
}

void HongzuanAlertLayer::reloadView() {
  const int64_t held = gMgr->getPetManager().wallet().getRedDiamond();
  view<Label>(*this, "labRDiamond").setText(cashoutNumberStr(held));
  view<Label>(*this, "labRmbTotal").setText(getRmbStr(static_cast<double>(held)));

  const auto& packet = cashout().getRedPacketData();
  const std::optional<int> onceOpt = packet ? packet->onceOpt : std::nullopt;
  // An absent `onceOpt` equals neither value, so the first tier is shown until the server says the
  // one-time tier is open.
  const bool oneTimeOpen = onceOpt == kOneTimeTierOpen;
  // Has to run before the condition is worked out below, which checks the amounts this writes into
  // the shared tier.
  if (oneTimeOpen) resetOneTimeTier();
  for (const auto& [id, entry] : btnRmbs_) {
    if (id == kFirstTierId) entry.button->setVisible(!oneTimeOpen);
    if (id == kOneTimeCashoutId) entry.button->setVisible(oneTimeOpen);
    if (const CashoutTier* tier = cashout().findTier(id)) reloadTier(*tier);
  }

  // A selection made earlier survives the redraw. Without one, the default waits for the packet
  // data, because defaultTierId needs `onceOpt` to choose.
  if (selectedId_) {
    refreshCondition();
  } else if (packet) {
    selectOnClicked(defaultTierId(onceOpt));
  }
}

// Unless the table gives it an amount, it pays what the player holds, up to one yuan.
void HongzuanAlertLayer::resetOneTimeTier() {
  CashoutTier* tier = cashout().findTier(kOneTimeCashoutId);
  const auto entry = btnRmbs_.find(kOneTimeCashoutId);
  if (!tier || tier->fixed || entry == btnRmbs_.end()) return;

  const Wallet& wallet = gMgr->getPetManager().wallet();
  // Diamonds and yuan are capped side by side: a balance worth 0.65 yuan gives a tier of 0.65, one
  // worth 3.20 gives 1. The tier then never costs more diamonds than are held, and its amount
  // stays within what needs no real-name check.
  tier->rd = std::min<int64_t>(kRedDiamondsPerYuan, wallet.getRedDiamond());
  tier->rmb = std::min(1.0, wallet.getRmb());
  view<Label>(*entry->second.button, "labRmb").setText(getRmbStr(static_cast<double>(tier->rd)));
  entry->second.price->setValue(std::to_string(tier->rd));
}

void HongzuanAlertLayer::reloadTier(const CashoutTier& tier) {
  const Node& button = *btnRmbs_.at(tier.id).button;
  const bool usedUp = tier.level == TierLimits::kUsedUp;
  const bool cooling = !usedUp && ZyTime::GetCurrentTime() < tier.coolEndTime;
  view(button, "imgMask").setVisible(usedUp || cooling);

  Label& time = view<Label>(button, "labTime");
  // The label is reused, so a countdown from an earlier pass has to stop before the used-up text
  // or a new countdown takes it.
  stopCountdown(time);
  time.setVisible(usedUp || cooling);
  time.setScale(usedUp ? kUsedUpTextScale : 1);
  if (usedUp) time.setText("提现次数已用完");
  if (cooling) startCountdown(time, tier.coolEndTime);
}

// Open gives the one-time tier, used gives the highest id whose price the balance covers, and an
// unknown state gives the first tier. If tiers 1 to 3 are covered the answer is 3; if none is, it
// remains 1.
int HongzuanAlertLayer::defaultTierId(std::optional<int> onceOpt) const {
  if (onceOpt == kOneTimeTierOpen) return kOneTimeCashoutId;
  int best = kFirstTierId;
  if (onceOpt != kOneTimeTierUsed) return best;
  const int64_t held = gMgr->getPetManager().wallet().getRedDiamond();
  for (const CashoutTier& tier : cashout().getTXConfigs()) {
    if (tier.id != kOneTimeCashoutId && tier.rd <= held) best = std::max(best, tier.id);
  }
  return best;
}

const CashoutTier* HongzuanAlertLayer::selectedTier() const {
  return selectedId_ ? cashout().findTier(*selectedId_) : nullptr;
}

// Taps and reloadView both come through here, so mark, `selectedId_` and condition change
// together. An id without a button is ignored, leaving the earlier selection.
void HongzuanAlertLayer::selectOnClicked(int tierId) {
  const auto entry = btnRmbs_.find(tierId);
  if (entry == btnRmbs_.end()) return;
  selectedId_ = tierId;
  Node& mark = view(*this, "imgSelected");
  mark.setPosition(entry->second.button->position());
  mark.setVisible(true);
  refreshCondition();
}

void HongzuanAlertLayer::refreshCondition() {
  const CashoutTier* tier = selectedTier();
  const auto requirement = tier ? requirementOf(*tier, CashoutStanding::current()) : std::nullopt;
  view(*this, "labYaoqiu").setVisible(requirement.has_value());
  view(*this, "nodeTip").setVisible(!requirement);
  if (!requirement) return;
  view<Label>(*this, "labCondition").setText(requirement->text);
  // The text on show counts all wanted friends as lacking; a good answer to this request comes
  // back through the event and runs refreshCondition again.
  if (requirement->needsFriendCount) gMgr->getPetManager().invitations().requestGetCwdFriendCount(tier->id);
}

void HongzuanAlertLayer::cashoutOnClicked(BrelWallet wallet) {
  const CashoutTier* tier = selectedTier();
  if (!tier) return;
  if (const auto refusal = refusalOf(*tier, CashoutStanding::current(), btnRmbs_.at(tier->id).lastCode)) {
    return showToast(*refusal);
  }
  // Comes after the refusal, so nobody is sent to the real-name page for a tier that is refused
  // anyway. Exactly 1 yuan passes without it.
  if (tier->rmb > kMaxAnonymousYuan && !gMgr->getPetManager().flags().getPlayerIDCard()) {
    showToast("需先完成实名认证后，才能提现");
    return gModelUi->showAttestAlert(AttestPage::kIntroduction);
  }
  gate_.pass({wallet, tier->rmb, tier->id}, [wallet, rmb = tier->rmb] {
    gZySTMgr->stLEHongzuanAlertClicked(wallet == kBrelAuthWX ? "微信提现" : "支付宝提现", rmb);
  });
}

void HongzuanAlertLayer::handleCashedOut(const Answer<CashoutResult>& answer) {
  // The code is kept on success and on failure alike, so that refusalOf judges by the latest
  // answer.
  if (const auto& tier = answer.data.opt; tier && btnRmbs_.contains(tier->id))
    btnRmbs_[tier->id].lastCode = answer.code;
  if (!answer.ok()) return;
  // Dropping the selection makes reloadView choose a default again, since the balance or `onceOpt`
  // may now point to another tier.
  selectedId_.reset();
  reloadView();
}

void showHongzuanAlert() { showAlert<HongzuanAlertLayer>(); }

}  // namespace lumora
