/*
 * Keeps a timer going that lands eggs on free seats and turns some of them into boxes. Arming the
 * timer uses only the delay of a drawn drop; when it fires, the landing draws again for the level,
 * and its answer decides whether the timer is armed once more. The day's egg count scales the
 * delay, while a saved running count caps the boxes.
 */
#include "app/models/pet/farm/SkyDrop.h"

#include <algorithm>

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/reddiamond/SeatBoxes.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/Hooks.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/WeightedChoice.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// How many boxes a player may have had in all by the time of this top level.
int boxLimit(int topLevel) {
  int limit = 0;
  // The last fitting band wins, so the rows must rise by level: with limit 3 from level 10 and 5
  // from level 20, level 15 gets 3. Below the first band the limit is 0.
  for (const DropBoxRow& band : gTables->dropBoxLimits()) {
    if (band.rgLv <= topLevel) limit = band.limit;
  }
  return limit;
}

}  // namespace

void SkyDrop::load() { droppedBoxes_ = pets_.save().getValueForKey(petkey::kDPedBoxCount); }

std::optional<DropPetInfo> SkyDrop::getDropPetInfo() const {
  const EggRow* row = gTables->eggs().find(pets_.roster().getTopPetLevel());
  const auto level = row ? getRandomWithWeightMap(row->dropweights) : std::nullopt;
  if (!level) return std::nullopt;
  // A droptime of 30 with a factor of 2 waits 60 seconds.
  const double slowdown = rateAt(gTables->params().dropTimeSteps, getTodayValue(petkey::kDropEggCount));
  return DropPetInfo{*level, row->droptime * slowdown};
}

void SkyDrop::startLandEggHandle() {
  if (!timer_.pending()) restartLandEggHandle();
}

void SkyDrop::restartLandEggHandle() {
  if (!gMgr->getGuideManager().isMainlineGuideFinish()) return;
  // Cancelled before the checks below, so without a drop or a free seat no timer is left running.
  timer_.cancel();
  const auto drop = getDropPetInfo();
  if (!drop || pets_.roster().getEmptySeatId() == 0) return;

  timer_ = runtime().scheduler.after(*this, drop->delay, [this] {
    // After a false answer the timer stays idle until one of the start methods is called again.
    if (checkAndLandEgg()) restartLandEggHandle();
  });
  dropEndTime_ = static_cast<double>(ZyTime::GetCurrentTime()) + drop->delay;
  sendMsg(EVENT_START_LANDEGG_TIMER);
}

bool SkyDrop::checkAndLandEgg() {
  const auto drop = getDropPetInfo();
  if (!drop || pets_.roster().getEmptySeatId() == 0) return false;
  // During a video nothing lands, but true arms the timer for another delay.
  if (gHooks->models->isVideoShowing()) return true;

  const PetPtr egg = pets_.roster().getPet(drop->level, PetState::kLanding);
  if (!egg) return false;
  // Asked only once the record exists, since a yes has already counted the box.
  if (isTriggerBox()) {
    pets_.boxes().makeBox(*egg, 0, BoxSyncFlag::kUnreported);
    pets_.boxes().requestGotRdDpBox(*egg);
  } else {
    setTodayValue(petkey::kDropEggCount, getTodayValue(petkey::kDropEggCount) + 1);
    pets_.eggs().reportEgg(egg->level, "天降宠物", 0, pets_.wallet().getGold());
  }
  sendMsg(EVENT_LAND_EGG, {egg});
  return true;
}

bool SkyDrop::isTriggerBox() {
  if (!gModelUi->isHomeScene() || !gParamsManager->isRdOpen() || !gModelUi->checkNetword()) return false;
  if (addDwnBoxErr_ || droppedBoxes_ >= boxLimit(pets_.roster().getTopPetLevel())) return false;

  const auto held = std::ranges::count_if(pets_.roster().records(), &PetData::isSkyDropBox);
  const DropRateRow* chance = gTables->dropBoxRates().find(static_cast<int>(held));
  // The rate depends on how many boxes are still held, and the draw must lie below it. A held
  // count without a row gives no box.
  if (!chance || runtime().random.between(1, 100) >= chance->rate) return false;
  setDroppedBoxCount(droppedBoxes_ + 1);
  return true;
}

void SkyDrop::setDroppedBoxCount(int count) {
  droppedBoxes_ = count;
  pets_.save().setValueForKey(petkey::kDPedBoxCount, count);
}

}  // namespace lumora
