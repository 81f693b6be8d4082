/*
 * Turns taps on the staff's buildings into work by hand, hiring or a dialog, and redraws the farm
 * after a level has changed. At level 0 a tap leads to manual work, or to hiring once the offer's
 * picture is visible; from level 1 on it opens the dialog. The handle methods read the new level
 * back from the Staff model, so the model has to be raised before they are called. build has to
 * come before reloadSkillStatus, hireFeeder and handleHatcheryLvUp, which use the nodes it stores.
 */
#include "app/views/home/Facilities.h"

#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/Staff.h"
#include "app/uikit/ViewEffects.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/views/alert/facility/AdminAlertLayer.h"
#include "app/views/alert/facility/FeederAlertLayer.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/FarmGuides.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/Tutorial.h"
#include "app/views/home/hunt/StaffNodes.h"
#include "app/views/home/hunt/Warehouse.h"
#include "app/views/home/hunt/WorkPath.h"
#include "app/views/home/seats/SeatGrid.h"
#include "app/views/public/ClockNode.h"
#include "base/Runtime.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

/// After so many meals by hand the feeder offers himself.
constexpr int kHandFeedsBeforeHiring = 3;

}  // namespace

void Facilities::build() {
  feeder_ = &farm_.path().addFeeder(pets().staff().getFeederData().level > 0);
  clock_ = node("nodeClock").add<ClockNode>();
}

void Facilities::reloadLevels() {
  const auto showLevel = [this](std::string_view building, int level) {
    Label& label = view<Label>(node(building), "labLevel");
    label.setText(std::to_string(level));
    // The label's parent is hidden, so that its surroundings vanish together with the number at
    // level 0.
    label.parent()->setVisible(level > 0);
  };
  const Staff& staff = pets().staff();
  showLevel("btnFeeder", staff.getFeederData().level);
  showLevel("btnStockman", staff.getStockmanData().level);
  showLevel("imgDoor", staff.getHatcheryData().level);
  // Without a stockman the whole button goes, not just its level.
  node("btnStockman").setVisible(staff.getStockmanData().level > 0);
}

void Facilities::reloadArrows() {
  const Staff& staff = pets().staff();
  setLvupGuideAnimation(view(node("btnFeeder"), "imgUpGuide"), staff.feederLvupNeedGuide());
  setLvupGuideAnimation(view(node("btnStockman"), "imgUpGuide"), staff.stockmanLvupNeedGuide());
  setLvupGuideAnimation(view(node("imgDoor"), "imgUpGuide"), staff.hatcheryLvupNeedGuide());
}

void Facilities::reloadSkillStatus() {
  const bool feederBoosted = pets().skills().isFeederSkillEffecting();
  const bool stockmanBoosted = pets().skills().isStockmanSkillEffecting();
  feeder_->refreshSkillEffect(feederBoosted);
  farm_.warehouse().stockman().refreshSkillEffect(stockmanBoosted);

  // One timer of a second serves both skills. It runs while either is in effect, and the pending
  // test keeps repeated calls from starting another.
  if (!feederBoosted && !stockmanBoosted) {
    skillHandle_.cancel();
  } else if (!skillHandle_.pending()) {
    skillHandle_ = runtime().scheduler.every(farm_, 1, [] { pets().skills().resetSkillStatus(); });
  }
}

void Facilities::feederOnClicked() {
  if (pets().staff().getFeederData().level > 0) {
    showFeederAlert(&farm_);
    return;
  }
  // The tap ends the feeding frame even if it turns out that no pet is waiting.
  farm_.guides().completeMutipleGuide(kGuideFeed);
  // A visible imgFeeder means that the offer made by feedByHand is still open.
  node("imgFeeder").isVisible() ? hireFeeder() : feedByHand();
}

void Facilities::feedByHand() {
  PetRunningNode* hungry = farm_.path().getFeedingNode();
  if (!hungry) return showToast(ToastId::kNoPetWaitForFood);
  if (hungry->getFeedState() != PetRunningNode::FeedState::kWaitingForHand) return showToast(ToastId::kWaitFoodEnd);

  hungry->foodIn(true);
  // The third meal makes the offer. If another normal frame is up, the guide answers false, the
  // picture stays hidden and the next meal tries again. The count starts from 0 with each new
  // Facilities object.
  if (++feedByHandCount_ >= kHandFeedsBeforeHiring &&
      farm_.guides().executeNormalGuide(kGuideHireFeeder, node("btnFeeder"))) {
    node("imgFeeder").setVisible(true);
  }
}

void Facilities::hireFeeder() {
  farm_.guides().completeNormalGuide(kGuideHireFeeder);
  // The feeding step may still be open when the feeder is hired, and is closed here so that it
  // does not stay behind the hiring step.
  if (!guide().isDoneGuideStep(kGuideFeed)) guide().saveGuideStepState(kStaffGuideLine, kGuideFeed);
  // Has to precede handleFeederLvUp, which shows the level and the speeds as the model holds them.
  pets().staff().setFeederLevelUp();
  node("imgFeeder").setVisible(false);
  // This also serves the pet that is waiting at the trough.
  handleFeederLvUp();
  guide().saveGuideStepState(kStaffGuideLine, kGuideHireFeeder);
  feeder_->onInviteSuccess();
}

void Facilities::stockmanOnClicked() {
  const bool hired = pets().staff().getStockmanData().level > 0;
  // With nobody hired and no offer open, the tap is a collection by hand.
  if (!hired && !node("imgStockman").isVisible()) return farm_.warehouse().checkAndSellOff(true);
  playEffect("click");
  if (!hired) return hireStockman();
  showStockmanAlert(&farm_);
}

void Facilities::hireStockman() {
  farm_.guides().completeNormalGuide(kGuideHireStockman);
  pets().staff().setStockmanLevelUp();
  node("imgStockman").setVisible(false);
  // Saved before the tutorial looks for its next step, so that its check already finds the hiring
  // done.
  guide().saveGuideStepState(kStaffGuideLine, kGuideHireStockman);
  farm_.tutorial().checkAndExecuteGuide();
  farm_.warehouse().stockman().onInviteSuccess();
  handleAdminLvUp();
  // Selling starts last, when the stockman's level is set and the display has been refreshed.
  farm_.warehouse().startSellOffhandle();
}

void Facilities::handleAdminLvUp() {
  reloadLevels();
  farm_.display().reloadSpeed();
  farm_.display().reloadScore();
}

void Facilities::handleFeederLvUp() {
  handleAdminLvUp();
  // The level has changed in the middle of these pets' meals, so each one that is eating goes
  // through reFoodIn; the other runners are left alone.
  for (const auto& runner : farm_.path().runners()) {
    if (runner->getCurAction() == PetAction::kEat) runner->reFoodIn();
  }
}

void Facilities::handleHatcheryLvUp(int level) {
  if (const double before = pets().staff().getLastHatchTime(); before > 0) {
    const double savedSeconds = (pets().staff().getHatcheryData().hTime - before) / 1000;
    const auto isHatching = [](const PetData& egg) { return egg.state == PetState::kHatching && egg.hatchEndTime > 0; };
    for (PetNormalNode* seat : farm_.seats().holding(isHatching)) seat->getPetData()->hatchEndTime -= savedSeconds;
  }
  // The clock takes the level from the argument, while the labels and arrows read the model, so
  // both must already agree when this is called.
  clock_->resetSpeed(level);
  reloadLevels();
  reloadArrows();
  farm_.display().reloadScore();
}

}  // namespace lumora
