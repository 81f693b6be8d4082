#include "app/models/advertisement/PositionRewards.h"

#include "app/models/Managers.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/MsgManager.h"
#include "base/Bounded.h"

namespace lumora {
namespace {

/// Whatever the item's count says.
constexpr int kPlunderChancesOfAVideo = 3;

/// The claim that a video of the position makes, named as its model names it.
std::optional<ClaimKey> claimOf(AdPosition position, const AwardRecord& record) {
  if (const auto* award = std::get_if<BoxAward>(&record)) {
    if (!award->box) return std::nullopt;
    return ClaimKey{award->box->isSkyDropBox() ? "rcDwnBox" : "rcLhBox", award->box->id};
  }
  if (const auto* award = std::get_if<ItemsAward>(&record)) {
    for (const AwardItem& item : award->items) {
      if (item.id == ItemId::kRedDiamond && item.day) return ClaimKey{"recvFundItem", *item.day};
    }
    return std::nullopt;
  }
  if (const auto* packet = std::get_if<NewPetAward>(&record)) return ClaimKey{"recvMergePetRw", packet->level};
  if (std::holds_alternative<SignAward>(record)) return RedDiamondRewards::signAdClaim();
  if (const auto* activity = std::get_if<SignActAward>(&record))
    return ClaimKey{"rcSignActivityReward", activity->total};
  switch (position) {
    case kAdRegisterRD:
      return ClaimKey{"newRecvRd"};
    case kAdRdBox:
      return gMgr->getPetManager().activities().boxClaim();
    case kAdRdDraw:
      return gMgr->getPetManager().activities().drawClaim();
    case kAdPosAddRich:
      return gMgr->getPetManager().activities().extraThrowClaim();
    default:
      return std::nullopt;
  }
}

/// The diamonds that a video of the store or the frog asks of the ledger, one claim for each good or task: a video
/// watched for one that did not pay, for want of room or network or for a failure of the server, pays for its next
/// send.
std::optional<ClaimKey> diamondClaimOf(AdPosition position, std::optional<int> gid, std::optional<int> taskId) {
  constexpr int64_t kClaimsPerPosition = 1000;
  const std::optional<int> sub = position == kAdPosDiamondStore ? gid : position == kAdPosFrog ? taskId : std::nullopt;
  if (!sub) return std::nullopt;
  return ClaimKey{"chgDiamond", static_cast<int64_t>(position) * kClaimsPerPosition + *sub};
}

std::optional<ClaimKey> diamondClaimOf(AdPosition position, const AwardRecord& record) {
  const auto* award = std::get_if<ItemsAward>(&record);
  if (!award) return std::nullopt;
  return diamondClaimOf(position, award->gid, award->taskId);
}

/// For the positions whose reward the server decides without being told more.
void claimFromServer(AdPosition position) {
  const PetManager& pets = gMgr->getPetManager();
  if (position == kAdPosRotDraw) pets.activities().requestRotDrawOpenAd();
  if (position == kAdPosAddRich) pets.activities().requestChessOpenAd();
  if (position == kAdRegisterRD) pets.rewards().requestRegisterRw();
  if (position == kAdRdBox) pets.activities().requestRecRdBoxRw();
  if (position == kAdRdDraw) pets.activities().requestRecRdDrawRw();
}

/// For the shapes that name what another model is to claim or start.
void handOver(AdPosition position, const AwardRecord& record) {
  const PetManager& pets = gMgr->getPetManager();
  if (const auto* skills = std::get_if<SkillsAward>(&record)) {
    pets.skills().startSkills(skills->skillIds);
  } else if (const auto* packet = std::get_if<NewPetAward>(&record)) {
    pets.rewards().requestRecvMergePetRw(packet->level, packet->mt, /*newPet=*/true);
  } else if (const auto* sign = std::get_if<SignAward>(&record)) {
    pets.rewards().requestSignAdAward(sign->pos, sign->mt);
  } else if (const auto* activity = std::get_if<SignActAward>(&record)) {
    gMgr->getSignManager().activity().requestRecSignActReward(activity->total);
  } else if (const auto* award = std::get_if<BoxAward>(&record); award && award->box) {
    if (position == kAdRdDpBox) pets.boxes().requestRecRdDpBoxRw(*award->box);
    if (position == kAdRdLhBox) pets.boxes().requestRecRdLhBoxRw(*award->box);
  }
}

void announce(AdPosition position, const AwardItem& item) {
  sendMsg(EVENT_GET_AD_AWARD, {{NetCode::OK, {.items = {{item.id, item.count}}}}, position});
}

bool showsGold(AdPosition position, const AwardItem& item) {
  return position == kAdPosRelieve || position == kAdPosHehua || (position == kAdPosLiaoshi && !item.notNeedShow);
}

/// The got-items dialog and the position's follow-ups come with the server's answer.
void requestDiamonds(AdPosition position, double count, const ItemsAward& award) {
  AwardItems extras{.taskId = award.taskId, .gid = award.gid};
  for (const AwardItem& item : award.items) extras.items.push_back({item.id, item.count});
  PetManager& pets = gMgr->getPetManager();
  // Kept until the diamonds are paid, whether they could not go, failed or were found unpaid once their reply was
  // lost; written with the change's key, so that a kill keeps it too.
  if (const std::optional<ClaimKey> claim = diamondClaimOf(position, award)) pets.doubts().keepVideo(*claim);
  // The ledger has told the player why it refused.
  pets.diamonds().requestChangeDiamond(
      {.actId = position, .chgValue = wholeOf<int64_t>(count), .awardItems = std::move(extras)});
}

void evolve(const PetPtr& pet) {
  // The offer is taken up once only.
  if (!pet || !pet->superLevel) return;
  pet->level = *std::exchange(pet->superLevel, std::nullopt);
  pet->type = std::exchange(pet->superType, std::nullopt).value_or(pet->type);
  pet->picId = std::exchange(pet->superPicId, std::nullopt).value_or(pet->picId);

  Roster& roster = gMgr->getPetManager().roster();
  roster.resetPetDataDict(/*loading=*/false, pet);
  roster.setPetGotFlag(pet, "超级进化");
  sendMsg(EVENT_SUPER_LVUP, {pet});
}

}  // namespace

void PositionRewards::getPositionAward(AdPosition position) {
  // A copy: a listener may ask for the position's next video while this one is being paid.
  const AwardRecord record = records_[position];
  if (position == kAdPosRelieve) receiptRelieve();
  claimFromServer(position);
  handOver(position, record);
  if (const auto* award = std::get_if<ItemsAward>(&record)) {
    for (const AwardItem& item : award->items) grantItem(position, item, *award);
  }
  // A claim that did not go, its record not written or its call refused, keeps the video for its next send.
  if (const std::optional<ClaimKey> claim = claimOf(position, record)) {
    ClaimDoubts& doubts = gMgr->getPetManager().doubts();
    if (!doubts.asSent(*claim)) doubts.keepVideo(*claim);
  }
}

void PositionRewards::grantItem(AdPosition position, const AwardItem& item, const ItemsAward& award) {
  const PetManager& pets = gMgr->getPetManager();
  if (const auto eggLevel = freeEggLevel(item.id)) {
    pets.eggs().gotFreePetEggs(*eggLevel, wholeOf<int>(item.count, Bound::kCount));
    sendMsg(EVENT_GOT_FREE_EGGS);
    if (position == kAdPosEggStore) receiptShopFreeEgg();
    return;
  }
  switch (item.id) {
    case ItemId::kGold:
      pets.wallet().goldReward(item.count);
      if (showsGold(position, item)) announce(position, item);
      break;
    case ItemId::kDiamond:
      requestDiamonds(position, item.count, award);
      break;
    case ItemId::kRedDiamond:
      if (item.day) pets.activities().requestGetHongzuanbonus(*item.day);
      break;
    case ItemId::kTrialCoin:
      pets.wallet().addTrial(item.count);
      if (position == kAdPosTrial) announce(position, item);
      break;
    case ItemId::kPlunderChances:
      pets.plunder().plunderReward(kPlunderChancesOfAVideo);
      break;
    case ItemId::kSuperEvolution:
      evolve(item.petData);
      break;
  }
}

void PositionRewards::diamondsPaid(AdPosition position, const AwardItems& award) {
  if (const std::optional<ClaimKey> claim = diamondClaimOf(position, award.gid, award.taskId)) {
    gMgr->getPetManager().doubts().endKeptVideo(*claim);
  }
}

bool PositionRewards::isPaidFor(AdPosition position, const AwardRecord& record) const {
  std::optional<ClaimKey> claim = claimOf(position, record);
  if (!claim) claim = diamondClaimOf(position, record);
  return claim && gMgr->getPetManager().doubts().hasVideo(*claim);
}

void PositionRewards::receiptRelieve() { positions_.setAdTaskComplete(kAdPosRelieve); }

void PositionRewards::receiptShopFreeEgg() { positions_.setAdTaskComplete(kAdPosEggStore); }

}  // namespace lumora
