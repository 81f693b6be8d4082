/*
 * Plays the farm by itself in virtual time to find how long each top level takes to reach. play()
 * tries the gestures in a fixed order until one of them takes time, and pass() then lets that time
 * go by: income flows, and eggs drop from the sky. Speeds and hints are read in sendBestToWork()
 * and stay as they are until the next look, so a step that changes them has to bring that look
 * forward.
 */
#include "app/models/pet/SteadyPlayer.h"

#include <algorithm>

#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr double kTapSeconds = 1;
constexpr double kDragSeconds = 2;
constexpr double kDialogSeconds = 5;
constexpr double kIdleSeconds = 5;
/// How often the player looks over the team and the hints.
constexpr double kLookSeconds = 15;

double now() { return static_cast<double>(ZyTime::GetCurrentTime()); }

void recall(PetData& pet) {
  pet.action = PetAction::kRest;
  pet.posId = 0;
}

// Works on a copy of the list, without eggs and boxes. The order puts equal levels side by side
// for mergePair() and the weakest pet at the back for makeRoom().
PetList strongestFirst(const Roster& roster) {
  PetList pets = roster.records();
  std::erase_if(pets, [](const PetPtr& pet) { return !pet->isPet(); });
  sortByLevel(pets);
  return pets;
}

}  // namespace

SteadyPlayer::SteadyPlayer(PetManager& pets, VirtualClock& clock) : pets_(pets), clock_(clock) {
  ZyTime::SynTime(clock_.seconds());
  pets_.roster().getPet(1);
}

void SteadyPlayer::play(double seconds) {
  // The end counts from the time already played, so calls add up. The last gesture may run past
  // it.
  for (const double end = played_ + seconds; played_ < end && !reached_.contains(pets_.tables().getMaxPetLevel());) {
    double took = 0;
    for (const auto gesture : {&SteadyPlayer::openEgg, &SteadyPlayer::mergePair, &SteadyPlayer::followHint,
                               &SteadyPlayer::buyEgg, &SteadyPlayer::makeRoom}) {
      if (took == 0) took = (this->*gesture)();
    }
    pass(took > 0 ? took : kIdleSeconds);
    // emplace() leaves an existing entry alone, so a level keeps the time at which it was first
    // seen.
    reached_.emplace(pets_.roster().getTopPetLevel(), played_);
  }
}

void SteadyPlayer::stayAway(int64_t seconds) {
  // The team is set first, as the income for the absence depends on who is at work. played_ stands
  // still meanwhile.
  sendBestToWork();
  clock_.advance(static_cast<double>(seconds));
  pets_.production().calOfflineData(seconds, /*apply=*/true);
}

double SteadyPlayer::openEgg() {
  for (const PetPtr& egg : pets_.roster().records()) {
    if (egg->isPet() || egg->hatchEndTime > now()) continue;
    egg->state = PetState::kNormal;
    return kTapSeconds;
  }
  return 0;
}

double SteadyPlayer::mergePair() {
  const PetList pets = strongestFirst(pets_.roster());
  const auto pair = std::ranges::adjacent_find(pets, {}, &PetData::level);
  if (pair == pets.end()) return 0;
  recall(*pair[0]);
  recall(*pair[1]);
  pets_.roster().merge(pair[0], pair[1]);
  return kDragSeconds;
}

double SteadyPlayer::followHint() {
  Staff& staff = pets_.staff();
  const bool raised = (stockmanHint_ && staff.setStockmanLevelUp() > 0) ||
                      (feederHint_ && staff.setFeederLevelUp() > 0) ||
                      (staff.hatcheryLvupNeedGuide() && staff.setHatcheryLevelUp() > 0);
  // Makes the look due now, so that pass() reads the new speeds and hints before it counts this
  // gesture's income.
  if (raised) nextLook_ = played_;
  return raised ? kDialogSeconds : 0;
}

double SteadyPlayer::buyEgg() {
  // Saving up for the level-up that holds the income back.
  if (stockmanHint_ || feederHint_) return 0;
  EggShop& eggs = pets_.eggs();
  const EggOffer offer = eggs.getBestBuyData();
  if (offer.price > pets_.wallet().getGold()) return 0;
  // The egg needs its seat before the gold is spent: with no seat the purchase ends here and costs
  // nothing.
  const PetPtr egg = pets_.roster().getPet(offer.level, PetState::kHatching);
  if (!egg) return 0;
  eggs.buyPetByGold(offer.level, /*bestBuy=*/true);
  egg->hatchEndTime = now() + eggs.getHatchSeconds(offer.level);
  return kTapSeconds;
}

double SteadyPlayer::makeRoom() {
  Roster& roster = pets_.roster();
  const PetList pets = strongestFirst(roster);
  if (std::ssize(pets) < roster.getMaxSeatCount()) return 0;
  roster.recycle(pets.back());
  return kDialogSeconds;
}

void SteadyPlayer::sendBestToWork() {
  Roster& roster = pets_.roster();
  int places = roster.getMaxRunCount();
  for (const PetPtr& pet : strongestFirst(roster)) {
    if (places-- <= 0) {
      recall(*pet);
    } else if (!pet->isWorking()) {
      roster.setPetWork(pet);
    }
  }

  const ProductSpeed speed = pets_.production().getProductSpeed();
  productSpeed_ = speed.productSpeed;
  collectSpeed_ = speed.collectSpeed;
  stockmanHint_ = pets_.staff().stockmanLvupNeedGuide();
  feederHint_ = pets_.staff().feederLvupNeedGuide();
  nextLook_ = played_ + kLookSeconds;
}

void SteadyPlayer::pass(double seconds) {
  if (played_ >= nextLook_) sendBestToWork();
  Wallet& wallet = pets_.wallet();
  const double found = productSpeed_ * seconds;
  // No more is sold than is there or can be carried. With an empty storage, 10 found and 6
  // collected a second, 5 s find 50, sell 30 and store 20. When collecting is faster, the
  // difference is negative and draws the storage down.
  const double sold = std::min(wallet.getStorage() + found, collectSpeed_ * seconds);
  wallet.addStorage(found - sold);
  wallet.addGold(sold);

  clock_.advance(seconds);
  played_ += seconds;
  if (played_ < nextDrop_) return;
  pets_.skyDrop().checkAndLandEgg();
  nextDrop_ = played_ + pets_.skyDrop().getDropPetInfo().value().delay;
}

}  // namespace lumora
