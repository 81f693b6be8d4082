/*
 * A repeating timer saves the farm and, when the moment allows, offers events or hints to the
 * player. Each tick raises a counter, passes a common gate and then tries the hints, each with its
 * own rhythm and level limit. The idle nudge runs on a separate clock, which noteAction resets:
 * the farm calls it when dialogs are closed, and the nudge calls it for itself.
 */
#include "app/views/home/HomeTick.h"

#include <algorithm>

#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/save/TamperGuard.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/FarmGuides.h"
#include "app/views/home/FarmTouch.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/entries/EventEntries.h"
#include "app/views/home/hunt/WorkPath.h"
#include "app/views/home/seats/SeatGrid.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr double kTickSeconds = 10;
constexpr int64_t kIdleSeconds = 60;

/// The top levels from which a kind of hint is no longer needed.
constexpr int kKnowsAboutWork = 12;
constexpr int kKnowsAboutEggs = 15;
constexpr int kKnowsTheFarm = 20;

// With a highest pet of 15, a pet of level 4 counts as left behind and one of level 5 does not.
constexpr int kLevelsLeftBehind = 11;
constexpr double kLongMealSeconds = 5;
constexpr double kLongHatchSeconds = 10;
constexpr int kTopMergesToLearn = 2;

// The seat must hold a pet, as the record is used without a test. Callers pass seats that came
// from holding().
int levelOn(const PetNormalNode* seat) { return seat->getPetData()->level; }

/// Seats of one level keep their order.
SeatGrid::Seats highestFirst(SeatGrid::Seats seats) {
  std::ranges::stable_sort(seats, std::greater{}, levelOn);
  return seats;
}

}  // namespace

// The time is noted first, so that idleness is counted from the arrival on the farm.
void HomeTick::start() {
  noteAction();
  runtime().scheduler.every(farm_, kTickSeconds, [this] { autoDoSomething(); });
}

void HomeTick::noteAction() { lstActionTime_ = ZyTime::GetCurrentTime(); }

void HomeTick::autoDoSomething() {
  ++autoCheckCount_;
  // Stands above the gate, so saving and the search counter go on during the tutorial and while a
  // video plays.
  if (isEvery(6)) {
    pets().roster().savePetDatas();
    farm_.display().reloadSearch();
  }
  if (!pets().guard().checkTimeChanged() || !isMainlineFinished() || ads().video().isPlaying()) return;

  const auto mayOffer = [](AdPosition position) {
    return ads().positions().checkAdAllowShowByPositionId(position, AdKind::kVideo);
  };
  // The event and the nudge wait until no dialog is open. The hints further down are not held back
  // by one.
  if (currentController().getAlertCount() == 0) {
    if (isEvery(5) && mayOffer(kAdPosLiaoshi)) farm_.touch().triggerRandomEvent();
    nudgeIdlePlayer();
  }
  if (isEvery(8) && pets().roster().isNeedCollectNotice()) farm_.hints().showOnceNotice(kHintFarm, {2});
  if (isEvery(7) && topLevel() < kKnowsTheFarm) hintAtLowPet();
  if (isEvery(5) && mayOffer(kAdPosFrog)) farm_.entries().showFrogNode();
  if (isEvery(3)) {
    farm_.entries().offerHehuaNode();
    hintAtTopPets();
  }
  if (isEvery(5) && topLevel() < kKnowsAboutWork) hintAtRestingPet();
  if (isEvery(3) && topLevel() < kKnowsTheFarm) hintAtBottleneck();
  // Has no rhythm of its own: it is tried on each tick that passes the gate, until the top level
  // reaches 15.
  if (topLevel() < kKnowsAboutEggs) hintAtSlowEgg();
}

// Exactly 60 idle seconds is not enough. The clock restarts even if there turns out to be nothing
// to suggest, so the next nudge is again more than 60 seconds away. A player who can pay for the
// best buy sees the button glow; otherwise one of the open ways to earn gold is picked at random.
void HomeTick::nudgeIdlePlayer() {
  if (topLevel() <= FarmDisplay::kLastBeginnerLevel || ZyTime::GetCurrentTime() - lstActionTime_ <= kIdleSeconds)
    return;
  noteAction();
  if (pets().wallet().getGold() >= farm_.display().bestBuy().price) return farm_.display().setBuyGlow(true);

  std::vector<GuideStep> waysToGold;
  if (pets().plunder().getPlunderCount() > 0) waysToGold.push_back(kGuidePlunder);
  if (topLevel() >= HomeMainLayer::kTowerLevel && (!pets().tower().isTowerPassed() || pets().tower().canResetToday())) {
    waysToGold.push_back(kGuideTower);
  }
  if (!waysToGold.empty()) farm_.hints().showOnceNotice(runtime().random.pick(waysToGold), {1});
}

void HomeTick::hintAtLowPet() {
  const SeatGrid::Seats seats = highestFirst(farm_.seats().holding(&PetData::isPet));
  if (seats.empty() || levelOn(seats.front()) - levelOn(seats.back()) < kLevelsLeftBehind) return;
  // A spread of 11 levels or more proves there are at least two seats, so the last but one exists.
  // Pets of 15, 3 and 3 have a twin at the bottom and get text 5; 15, 9 and 3 get text 4.
  const bool hasTwin = levelOn(seats.end()[-2]) == levelOn(seats.back());
  farm_.hints().showOnceNotice(kHintPet, {hasTwin ? 5 : 4}, seats.back());
}

// Teaches the merging of two pets of the highest level, and falls silent once kMergeMaxPet has
// reached 2. With fewer than two such pets on the seats there is nothing to merge.
void HomeTick::hintAtTopPets() {
  if (!gParamsManager->isRdOpen() || topLevel() != pets().tables().getMaxPetLevel()) return;
  if (pets().save().getValueForKey(petkey::kMergeMaxPet) >= kTopMergesToLearn) return;
  const auto seats = farm_.seats().holding([](const PetData& pet) { return pet.isPet() && pet.level == topLevel(); });
  if (seats.size() >= 2) farm_.hints().showOnceNotice(kHintTopPet, {2}, runtime().random.pick(seats));
}

void HomeTick::hintAtRestingPet() {
  if (farm_.path().runnerCount() >= pets().roster().getMaxRunCount()) return;
  SeatGrid::Seats seats = farm_.seats().holding([](const PetData& pet) { return pet.isPet() && !pet.isWorking(); });
  if (seats.empty()) return;
  // Shuffling before a stable sort makes the choice random among equals only: of levels 7, 7 and
  // 5, either 7 may come first, but not the 5.
  runtime().random.shuffle(seats);
  PetNormalNode* best = highestFirst(seats).front();
  farm_.hints().showOnceNotice(kHintPet, {1}, best);
  farm_.guides().showWayToWork(*best);
}

// Names one bottleneck at a time, in a fixed order: the stockman, then meals of 5 seconds or more,
// then too few hunters. In the last case the best working pet gets the hint, and the buy button
// may glow as well.
void HomeTick::hintAtBottleneck() {
  FarmDisplay& display = farm_.display();
  HomeGuideNode& hints = farm_.hints();
  if (display.balance() == FarmDisplay::Balance::kSlowStockman)
    return hints.showOnceNotice(kHintStockman, {1, 2}, nullptr, true);
  if (pets().staff().getTopPetFoodTime() >= kLongMealSeconds)
    return hints.showOnceNotice(kHintFeeder, {1, 2}, nullptr, true);
  if (display.balance() != FarmDisplay::Balance::kTooFewHunters) return;

  const auto working =
      highestFirst(farm_.seats().holding([](const PetData& pet) { return pet.isPet() && pet.isWorking(); }));
  if (!working.empty()) hints.showOnceNotice(kHintPet, {2, 3}, working.front(), true);
  if (topLevel() > FarmDisplay::kLastBeginnerLevel && display.canAffordBestBuy()) display.setBuyGlow(true);
}

// Only eggs with more than 10 seconds to go count: at time 1000 an egg due at 1010 is passed over
// and one due at 1011 is not. The hint alternates between the hatchery and a random slow egg, and
// the turn changes only when there is such an egg.
void HomeTick::hintAtSlowEgg() {
  const double soon = static_cast<double>(ZyTime::GetCurrentTime()) + kLongHatchSeconds;
  const auto seats = farm_.seats().holding(
      [soon](const PetData& egg) { return egg.state == PetState::kHatching && egg.hatchEndTime > soon; });
  if (seats.empty()) return;
  hatcheryHintWasLast_ = !hatcheryHintWasLast_;
  if (hatcheryHintWasLast_) return farm_.hints().showOnceNotice(kHintFarm, {1});
  farm_.hints().showOnceNotice(kHintEgg, {1}, runtime().random.pick(seats));
}

}  // namespace lumora
