#include "app/models/pet/wallet/DiamondLedger.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/DiamondStoreGoods.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"
#include "common/GameState.h"

namespace lumora {
namespace {

constexpr int kAlreadyDrawn = 100;
/// The first pause before the balances are asked for again; each failure doubles it, up to the longest.
constexpr double kFirstAskAgainDelay = 2;
constexpr std::string_view kTooFewDiamonds = "钻石不足";

void deliverEgg(EggShop& eggs, int level) {
  eggs.didPetByDiamond(level);
  eggs.gotFreePetEggs(level, 1);
  sendMsg(EVENT_DIAMOND_BUY_EGG, {.count = 1, .level = level});
}

void deliverBuff(Tower& tower, int buffId, const PetPtr& pet) {
  tower.buyTrialBuff(buffId, BuffPayment::kDiamonds);
  if (pet) tower.changePetProperty(*pet, buffId);
}

/// A raid multiplies its gold alone; the tower names its trial coins beside the gold, even when they are none.
AdPosition fightRewardPosition(const Items& items) {
  const bool hasTrial = std::ranges::any_of(items, [](const Item& item) { return item.id == ItemId::kTrialCoin; });
  return hasTrial ? kAdPosTower : kAdPosPlunder;
}

}  // namespace

void DiamondLedger::load() {
  pendingKey_ = pets_.save().findValue(petkey::kChgDiamondKey);
  requesting_ = requesting_ && pendingKey_;
}

SendResult DiamondLedger::requestChangeDiamond(DiamondChange change, std::optional<AdPosition> statPosition,
                                               int statIndex) {
  if (inFlight_) {
    addToastByConfigId(ToastId::kChangeDiamondRequesting);
    return {false, kStillOnItsWayText};
  }
  if (isSpending(change.actId) && statPosition) {
    gZySTMgr->stLERmbFuncActived(adStatId(*statPosition, statIndex), FuncStep::kPaidWithDiamonds);
  }
  // Before the server has told the balance, a spend can be known neither affordable nor too dear.
  if (change.chgValue < 0 && !pets_.wallet().isDiamondKnown()) {
    addToastByConfigId(ToastId::kNetworkRetry);
    askUntilTheyCome();
    return {false, "钻石数量未知"};
  }
  if (pets_.wallet().getDiamond() + change.chgValue < 0) {
    gModelUi->showDiamondNotenough(std::string(kTooFewDiamonds));
    return {false, kTooFewDiamonds};
  }
  if (!gModelUi->checkNetword()) {
    addToastByConfigId(ToastId::kNetworkNotAvailable);
    return {false, "网络未开"};
  }
  if (pendingKey_) {
    addToastByConfigId(ToastId::kChangeDiamondRequesting);
    requestGetDiamond();
    return {false, "上次钻石请求尚未处理完成！！"};
  }
  return send(std::move(change));
}

SendResult DiamondLedger::send(DiamondChange change) {
  change.curValue = pets_.wallet().getDiamond();
  change.time = ZyTime::GetCurrentTime();
  change.actKey.reset();
  change.actKey = toJson(change).dump();
  ++changesSent_;

  pendingKey_ = change.actKey;
  requesting_ = true;
  pets_.save().setValueForKey(petkey::kChgDiamondKey, *pendingKey_);
  // The usual delay would let the server charge a game that is killed before it has written the key, and a key that
  // cannot be written at all would leave a lost reply unsettled for good.
  if (!pets_.save().flush()) {
    clearPending();
    const std::string_view unsaved = pets_.save().unsavedToast();
    addToast(std::string(unsaved));
    return {false, unsaved};
  }

  // Its answer toasts every failure itself, a lost reply among them.
  const SendResult result = callServer<BalanceRecord>(
      *this, "chgDiamond", toJson(change),
      [this, change](const auto& answer) { responseChangeDiamond(change, answer.code, answer.data.diamond); },
      LostReply::kQuiet);
  if (result) {
    inFlight_ = change.actId;
  } else {
    clearPending();
  }
  return result;
}

void DiamondLedger::responseChangeDiamond(const DiamondChange& change, int code, std::optional<int64_t> balance) {
  inFlight_.reset();
  Wallet& wallet = pets_.wallet();
  DiamondAnswer answer{.code = code, .actId = change.actId, .params = change};
  switch (code) {
    case NetCode::OK:
      answer.diamondUp = balance > wallet.getDiamond();
      wallet.setTotalDiamond(balance);
      // Both reach the file in the same save, so a kill keeps either the key or the effect.
      clearPending();
      dealWithChangeDiamond(change);
      break;
    case Reply::kSessionExpired:
      addToastByConfigId(ToastId::kNetworkRetry);
      clearPending();
      break;
    case DiamondAnswer::kBalanceShort:
      wallet.setTotalDiamond(balance);
      addToast("钻石数量异常，钻石不足");
      clearPending();
      break;
    case kAlreadyDrawn:
      clearPending();
      PositionRewards::diamondsPaid(change.actId, change.awardItems.value_or(AwardItems{}));
      break;
    default:
      addToastByConfigId(ToastId::kNetworkRetry);
      requestGetDiamond(LostReply::kQuiet);
  }
  sendMsg(EVENT_RESPONSE_CHANGE_DIAMOND, answer);
}

void DiamondLedger::takeRecord(const BalanceRecord& total, BalanceAsk ask) {
  if (ask.changesSent != changesSent_) {
    pets_.wallet().setTotalRedDiamond(total.rDiamond);
  } else if (ask.settles) {
    setTotalData(total);
  } else {
    takeBalances(total);
  }
}

SendResult DiamondLedger::requestGetDiamond(LostReply lostReply) {
  const BalanceAsk ask = asking();
  const SendResult sent = callServer<BalanceRecord>(
      *this, "getDiamond", {},
      [this, ask](const auto& answer) {
        if (!answer.ok()) {
          askAgainLater();
        } else {
          takeRecord(answer.data, ask);
        }
        if (answer.ok()) {
          wanted_ = false;
          if (!pendingKey_) askAgainDelay_ = 0;
        }
        // The seat boxes first: a rise that may have paid a box in doubt is that box's before any waiting prize's.
        pets_.boxes().settleByBalance(answer.code);
        sendMsg(EVENT_RESPONSE_GET_DIAMOND, answer);
      },
      lostReply);
  if (!sent) askAgainLater();
  return sent;
}

SendResult DiamondLedger::askUntilTheyCome() {
  wanted_ = true;
  return requestGetDiamond(LostReply::kQuiet);
}

void DiamondLedger::askAgainLater() {
  if ((!pendingKey_ && !wanted_) || inFlight_ || askAgain_.pending()) return;
  askAgainDelay_ = std::clamp(askAgainDelay_ * 2, kFirstAskAgainDelay, kLongestAskAgainDelay);
  askAgain_ = runtime().scheduler.after(*this, askAgainDelay_, [this] {
    // The player has been told once that the change is unsettled, or of the claim; these asks go on behind it.
    if ((pendingKey_ || wanted_) && !inFlight_) requestGetDiamond(LostReply::kQuiet);
  });
}

bool DiamondLedger::mayBePaying(AdPosition actId, const std::function<bool(const DiamondChange&)>& same) const {
  if (!pendingKey_) return false;
  const auto change = fromJson<DiamondChange>(Json::parse(*pendingKey_).value_or(Json()));
  return change && change->actId == actId && (!same || same(*change));
}

void DiamondLedger::takeBalances(const BalanceRecord& total) {
  pets_.wallet().setTotalDiamond(total.diamond);
  pets_.wallet().setTotalRedDiamond(total.rDiamond);
}

void DiamondLedger::setTotalData(const BalanceRecord& total) {
  takeBalances(total);
  // A change that is on its way is settled by its own reply.
  if (inFlight_) return;

  const bool applied = !total.actKey.empty() && total.actKey == pendingKey_;
  clearPending();
  if (!applied) return;
  pets_.doubts().tellPaidEarlier();
  const DiamondChange change = fromJsonOr<DiamondChange>(Json::parse(total.actKey).value_or(Json()));
  dealWithChangeDiamond(change);
  // The screens carry it out as they would its answer: a dialog that waits for it shows what it bought.
  sendMsg(EVENT_RESPONSE_CHANGE_DIAMOND, {.code = NetCode::OK, .actId = change.actId, .params = change});
}

void DiamondLedger::clearPending() {
  pendingKey_.reset();
  requesting_ = false;
  askAgain_.cancel();
  askAgainDelay_ = 0;
  pets_.save().removeValue(petkey::kChgDiamondKey);
}

void DiamondLedger::dealWithChangeDiamond(const DiamondChange& change) {
  Wallet& wallet = pets_.wallet();
  AdManager& ads = gMgr->getAdManager();
  const PetPtr pet = change.petId ? pets_.roster().getPetDataById(*change.petId) : nullptr;
  const AwardItems award = change.awardItems.value_or(AwardItems{});
  // A video's claim answered after midnight, or settled on a later day, belongs to the day that it went: the new day's
  // offers are whole.
  const bool claimedToday = change.time == 0 || ZyTime::IsToday(change.time);
  switch (change.actId) {
    case kDiamondExgGold:
      if (change.exgData) wallet.goldReward(change.exgData->goldTotal);
      break;
    case kDiamondBuyEgg:
      if (change.level) deliverEgg(pets_.eggs(), *change.level);
      break;
    case kDiamondUseSkill:
      pets_.skills().startSkills(change.skillIds.value_or(std::vector<SkillId>{}));
      break;
    case kDiamondBuyGold:
      wallet.goldReward(change.gold.value_or(0));
      ads.rewards().receiptRelieve();
      break;
    case kDiamondAddOfflineRw:
      wallet.goldReward(change.gold.value_or(0));
      ads.positions().addAwardedCountById(kAdPosOffline);
      ads.positions().addCompletedCountById(kAdPosOffline);
      break;
    case kDiamondAddFightRw:
      if (!change.items) break;
      wallet.payLocalItems(*change.items);
      // Counted here, not by the dialog, which may be gone by the time the change is settled.
      ads.positions().addAwardedCountById(fightRewardPosition(*change.items));
      break;
    case kDiamondBuyTrial:
      if (change.buffId) deliverBuff(pets_.tower(), *change.buffId, pet);
      break;
    case kDiamondEndHatch:
      if (pet) pet->hatchEndTime = 0;
      break;
    case kAdPosFrog:
      PositionRewards::diamondsPaid(change.actId, award);
      if (claimedToday) ads.positions().addAwardedCountById(kAdPosFrog, award.taskId);
      ads.positions().setAdTaskComplete(kAdPosFrog, award.taskId);
      break;
    case kAdPosDiamondStore:
      PositionRewards::diamondsPaid(change.actId, award);
      if (award.gid) ads.store().didGotDiamondFromStore(*award.gid, claimedToday);
      break;
    case kAdPosDraw:
      gMgr->getSignManager().signDrawSuccess(0);
      break;
    default:
      break;
  }
  // The effect, the day's counts and the cool-downs live in three files, one of which the statistics may keep waiting:
  // written at once, a game killed a moment later does not offer again what it has just paid.
  GameState::flushAll();
}

}  // namespace lumora
