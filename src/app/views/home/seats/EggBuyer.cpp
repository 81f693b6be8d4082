/*
 * Puts eggs on the seats and settles what they cost. Gold and free eggs take the same path: the
 * roster gives a record, setHatchData starts its hatching and redraws the seat, and only a farm
 * without room is turned away. A diamond purchase merely sends a request and places nothing. A
 * fallen egg arrives as a finished record, which its seat holds during the fall and shows at the
 * landing. After a placement stopDropsWhenFull looks for an empty seat, because sky drops must end
 * when there is none.
 */
#include "app/views/home/seats/EggBuyer.h"

#include "app/models/advertisement/AdLotteries.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/uikit/Application.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/Logging.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/pet/FreePetEggsAlertLayer.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/Facilities.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeTick.h"
#include "app/views/home/Tutorial.h"
#include "app/views/home/seats/SeatGrid.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr int kFallDepth = 100;
constexpr double kFallSeconds = 1;
constexpr float kFallHeadroom = 100;
constexpr double kLandedOpenDelay = 10;

constexpr Vec2 kTutorialEggStart{375, 640};
constexpr float kTutorialEggScale = 2.7f;
constexpr double kTutorialEggPause = 0.5;

void showEggAsReward(int level) { app->showGainAward({{freeEggItem(level), 1}}); }

}  // namespace

void EggBuyer::buyOnClicked() {
  // Until this guide step is done a press buys nothing, yet it still counts as an action below.
  if (guide().isDoneGuideStep(kGuideOpenFirstEgg)) {
    const int level = farm_.display().bestBuy().level;
    // Free eggs of the offered level are used up before gold is spent.
    if (pets().eggs().getFreeEggCount(level) > 0) {
      getFreePetEgg(level, true);
    } else {
      buyPetByGold(level, true);
    }
  }
  farm_.tick().noteAction();
  if (topLevel() > FarmDisplay::kLastBeginnerLevel) farm_.display().setBuyGlow(false);
}

void EggBuyer::buyPetByGold(int level, bool recommended) {
  if (!pets().eggs().isCanBuyByGold(level)) return farm_.checkForShowGoldRelieve();
  // The record is obtained before the gold is taken, so a farm without a seat is refused unpaid.
  const PetPtr egg = pets().roster().getPet(level);
  if (!egg) return refuseForLackOfSeats();

  pets().eggs().buyPetByGold(level, recommended);
  setHatchData(egg);
  if (!recommended) return showEggAsReward(level);

  ads().tasks().taskProgressUp(TaskId::kBuyBestEgg);
  // Read again after the purchase: the best buy may now be another level than the one just bought.
  const int offeredLevel = farm_.display().bestBuy().level;
  if (const int count = ads().lotteries().checkForFreePetEggs(offeredLevel); count > 0) {
    showFreePetEggsAlert(offeredLevel, count);
  }
}

void EggBuyer::buyPetByDiamond(int level) {
  // The empty seat is only checked here, not reserved. The price goes out as a negative change: a
  // price of 30 is sent as -30.
  if (!farm_.seats().getEmptySeatNode()) return refuseForLackOfSeats();
  pets().diamonds().requestChangeDiamond(
      {.actId = kDiamondBuyEgg, .chgValue = -pets().eggs().getDiamondPrice(level), .level = level});
}

bool EggBuyer::getFreePetEgg(int level, bool recommended) {
  const PetPtr egg = pets().roster().getPet(level);
  if (!egg) {
    showToast(ToastId::kRestFull);
    return false;
  }
  setHatchData(egg);
  // The free egg is used up only once a record exists, so an answer of false leaves it with the
  // player.
  pets().eggs().useFreeEgg(level);
  farm_.display().reloadFreeEgg();
  if (!recommended) showEggAsReward(level);
  return true;
}

void EggBuyer::refuseForLackOfSeats() {
  if (pets().roster().isNeedCollectNotice()) farm_.hints().showOnceNotice(kHintFarm, {3});
  showToast(ToastId::kRestFull);
}

void EggBuyer::setHatchData(const PetPtr& egg) {
  const double seconds = pets().eggs().getHatchSeconds(egg->level);
  egg->state = seconds > 0 ? PetState::kHatching : PetState::kHatched;
  if (seconds > 0) {
    // An absolute time: at 1000, an egg of 60 seconds ends at 1060. It must be set before
    // resetData, whose reloadView compares it with the present and would otherwise show the egg as
    // hatched.
    egg->hatchEndTime = static_cast<double>(ZyTime::GetCurrentTime()) + seconds;
    farm_.facilities().reloadArrows();
  }

  if (PetNormalNode* seat = farm_.seats().getPetDataNode(*egg)) {
    seat->resetData(egg);
    farm_.tutorial().didPlaceEgg(*seat);
  }
  farm_.display().reloadPrice();
  farm_.display().reloadScore();
  stopDropsWhenFull();
}

void EggBuyer::stopDropsWhenFull() {
  if (!farm_.seats().getEmptySeatNode()) pets().skyDrop().stopLandEggHandle();
}

void EggBuyer::dropAndLandEgg(const PetPtr& record, bool forTutorial) {
  PetNormalNode* seat = farm_.seats().getPetDataNode(*record);
  if (!seat) return printInfo("程序错误！没有空位置啦");
  // The seat takes the record at once, so that the place is occupied during the fall, but it is
  // not redrawn until land runs. Meanwhile a touch does not act on the record.
  seat->setPetData(record);
  seat->setAwaitingLanding();

  const Vec2 target = farm_.seats().placeOf(record->seatId);
  Node* falling = node("pnlMain").addChild(
      create<Sprite>(record->isBox() ? "#home_icon_dpbx.png" : "#public_petegg.png"), kFallDepth);
  falling->setName("imgFalling");
  // A sky drop starts straight above its seat. On a screen 1334 high, a seat at 300 gives a start
  // at 1134, and one at 500 gives 934.
  falling->setPosition(forTutorial ? kTutorialEggStart
                                   : Vec2(target.x, screenSize().height + kFallHeadroom - target.y));
  falling->setScale(forTutorial ? kTutorialEggScale : 1);

  const auto land = [this, seat, record, forTutorial] {
    // A box keeps its state. An egg lands already hatched, so reloadView goes straight to
    // hatchEnd, where a missing delay means that it waits for a tap.
    if (!record->isBox()) record->state = PetState::kHatched;
    seat->reloadView(forTutorial ? std::nullopt : std::optional(kLandedOpenDelay));
    if (forTutorial) farm_.tutorial().didLandFirstEgg(*seat);
  };
  falling->runAction(act::sequence(
      act::delay(forTutorial ? kTutorialEggPause : 0),
      act::parallel(act::moveTo(kFallSeconds, target, Ease::kSineIn), act::scaleTo(kFallSeconds, 1.f, Ease::kSineIn)),
      act::call(land), act::removeSelf()));

  // The tutorial's fall stops further drops even while seats are empty.
  if (forTutorial) pets().skyDrop().stopLandEggHandle();
  stopDropsWhenFull();
}

void EggBuyer::didPetDataRdBoxGotRw(int seatId) {
  // Searching only the seats that hold a box leaves the seat alone if something else has taken it
  // since.
  for (PetNormalNode* seat : farm_.seats().holding(&PetData::isBox)) {
    if (seat->getSeatId() == seatId) seat->resetData();
  }
  pets().skyDrop().startLandEggHandle();
}

}  // namespace lumora
