#include "app/views/home/Tutorial.h"

#include <algorithm>

#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/st/STManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/views/alert/cashout/LjbAlertLayer.h"
#include "app/views/alert/reddiamond/RegisterHongzuanAlertLayer.h"
#include "app/views/guide/GuideRootLayer.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/FarmGuides.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/entries/EventEntries.h"
#include "app/views/home/seats/EggBuyer.h"
#include "app/views/home/seats/SeatGrid.h"

namespace lumora {
namespace {

constexpr GuideStep kMainline[] = {kGuideOpenFirstEgg, kGuideBuyEgg,     kGuideOpenSecondEgg,
                                   kGuideMerge,        kGuideSendToWork, kGuideBuyMoreEggs};

}  // namespace

bool Tutorial::checkAndExecuteGuide() {
  if (offerNewcomerPacket()) return true;
  if (!isMainlineFinished()) return resumeMainline();

  farm_.entries().showRdBoxAndDraw();
  offerCoinTask();
  farm_.display().reloadFeatureMarks();
  return introduceFeature(kGuidePlunder, HomeMainLayer::kPlunderLevel, "btnSearch") ||
         introduceFeature(kGuideTower, HomeMainLayer::kTowerLevel, "btnTower");
}

bool Tutorial::offerNewcomerPacket() {
  PlayerFlags& flags = pets().flags();
  if (!flags.isNewcomerPacketToOffer()) return false;
  flags.setRegisterRwFlag(true);
  showRegisterHongzuanAlert();
  return true;
}

void Tutorial::offerCoinTask() {
  const auto& task = pets().cashout().getLjbData();
  if (!task || task->lv != topLevel() || !pets().cashout().isNeedShowLjb()) return;
  if (pets().save().getValueForKey(petkey::kLjbAutoShowed)) return;
  pets().save().setValueForKey(petkey::kLjbAutoShowed, true);
  showLjbAlert();
}

bool Tutorial::introduceFeature(GuideStep step, int fromLevel, std::string_view button) {
  if (topLevel() < fromLevel || guide().isDoneGuideStep(step)) return false;
  farm_.guides().executeNormalGuide(step, node(button), true);
  return true;
}

bool Tutorial::resumeMainline() {
  const PetList& records = pets().roster().records();
  if (!guide().isDoneGuideStep(kGuideOpenFirstEgg)) {
    if (records.empty()) {
      farm_.eggs().dropAndLandEgg(pets().roster().getPet(1, PetState::kHatched), true);
      return true;
    }
    // A pet that is out with no egg left to open, as the developer's item panel can leave it, has nothing to tap here.
    if (std::ranges::none_of(records, [](const PetPtr& pet) { return pet->state == PetState::kHatched; })) {
      guide().saveGuideStepState(kMainGuideLine, kGuideOpenFirstEgg);
    }
  }
  if (guide().isDoneGuideStep(kGuideOpenFirstEgg) && !guide().isDoneGuideStep(kGuideBuyEgg)) {
    // The game was closed while the first egg broke open, and no later step would ask for a tap on it.
    for (PetNormalNode* seat : farm_.seats().all()) seat->receiptPet();
  }
  for (const GuideStep step : kMainline) {
    if (guide().isDoneGuideStep(step)) continue;
    if (const auto targets = targetsOf(step)) {
      gotoNextMainGuide({}, step, *targets);
      return true;
    }
  }
  return false;
}

std::optional<GuideTargets> Tutorial::targetsOf(GuideStep step) const {
  if (step == kGuideBuyEgg || step == kGuideBuyMoreEggs) return GuideTargets{&node("btnBuy")};

  const SeatGrid::Seats seats = farm_.seats().holding([step](const PetData& record) {
    const bool opensEgg = step == kGuideOpenFirstEgg || step == kGuideOpenSecondEgg;
    return record.state == (opensEgg ? PetState::kHatched : PetState::kNormal);
  });
  if (seats.size() < (step == kGuideMerge ? 2 : 1)) return std::nullopt;
  if (step == kGuideMerge) return GuideTargets{seats[0], seats[1]};
  return GuideTargets{seats[0], step == kGuideSendToWork ? &node("pnlStart") : nullptr};
}

void Tutorial::didLandFirstEgg(PetNormalNode& seat) { gotoNextMainGuide({}, kGuideOpenFirstEgg, {&seat}); }

void Tutorial::didOpenEgg(PetNormalNode& seat) {
  if (!guide().isDoneGuideStep(kGuideOpenFirstEgg)) {
    gotoNextMainGuide(kGuideOpenFirstEgg, kGuideBuyEgg, {&node("btnBuy")});
  } else if (guide().isDoneGuideStep(kGuideBuyEgg) && !guide().isDoneGuideStep(kGuideMerge)) {
    // After a restart either egg may be the last to open, even when its step is done.
    gotoNextMainGuide(kGuideOpenSecondEgg, kGuideMerge, {&seat, &farm_.seats().at(seat.getSeatId() == 1 ? 2 : 1)});
  }
}

void Tutorial::didPlaceEgg(PetNormalNode& seat) {
  ++buyPetCount_;
  if (!guide().isDoneGuideStep(kGuideBuyEgg)) {
    gotoNextMainGuide(kGuideBuyEgg, kGuideOpenSecondEgg, {&seat});
  } else if (!guide().isDoneGuideStep(kGuideBuyMoreEggs) && buyPetCount_ != 2) {
    // Two more eggs are asked for in the visit that bought the first one, and one after a restart.
    gotoNextMainGuide(kGuideBuyMoreEggs, {});
  }
}

void Tutorial::didMerge(PetNormalNode& seat) {
  gotoNextMainGuide(kGuideMerge, kGuideSendToWork, {&seat, &node("pnlStart")});
}

void Tutorial::didSendToWork() { gotoNextMainGuide(kGuideSendToWork, kGuideBuyMoreEggs, {&node("btnBuy")}); }

void Tutorial::gotoNextMainGuide(std::optional<GuideStep> done, std::optional<GuideStep> next, GuideTargets targets) {
  // An egg that lands while the farm fades out reports after the next scene's controller has taken over: its step is
  // recorded all the same, and the next one waits for the farm to be back.
  ControllerBase& controller = currentController();
  const bool isFarmShown = farm_.isDescendantOf(controller);
  auto& host = dynamic_cast<GuideRootLayer&>(controller.getGuideRootLayer());
  if (isFarmShown) host.removeGuideLayer();

  if (done && !guide().isDoneGuideStep(*done)) {
    guide().saveGuideStepState(kMainGuideLine, *done);
    if (isMainlineFinished()) {
      pets().skyDrop().startLandEggHandle();
      controller.reloadProfile();
      farm_.guides().didFinishMainline();
    }
  }
  if (isFarmShown && next && !guide().isDoneGuideStep(*next)) {
    host.executeHomeGuide(*next, std::move(targets));
    gZySTMgr->stLEGameGuide(*next, GuideState::kStarted);
  }
}

}  // namespace lumora
