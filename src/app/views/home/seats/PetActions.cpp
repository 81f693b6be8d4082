/*
 * Turns what the seats report about a finger into changes of the roster, the path and the display.
 * A drag runs from didPetNodeDragStart through didPetNodeDragging to didPetNodeDragEnd, which
 * share selectingNode_ and draggingNode_; its end lets drop choose between work, recycling and
 * another seat. Taps come through restPetNodeOnClick, goWork and recall. Records are changed
 * before the seats are redrawn, since a seat draws what its record says.
 */
#include "app/views/home/seats/PetActions.h"

#include <algorithm>

#include "app/configs/rows/EggRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/st/STManager.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/facility/PetHatchingAlertLayer.h"
#include "app/views/alert/pet/PetInfoLayer.h"
#include "app/views/alert/pet/SuperLvupAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanDPBoxAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanLHBoxAlertLayer.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/Facilities.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/FarmGuides.h"
#include "app/views/home/FarmTouch.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeTick.h"
#include "app/views/home/Tutorial.h"
#include "app/views/home/hunt/WorkPath.h"
#include "app/views/home/seats/MergePetNode.h"
#include "app/views/home/seats/SeatGrid.h"
#include "app/views/home/seats/SeatPictures.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr int kMergeDepth = 10;
constexpr int kDragDepth = 100;
constexpr Vec2 kMergeLift{0, 40};
constexpr Vec2 kDragLift{0, 60};
/// So many pets must stay on the farm.
constexpr size_t kFewestPets = 5;

}  // namespace

PetActions::PetActions(HomeMainLayer& farm)
    : FarmPart(farm), marker_(&node("nodeMoveOn")), signpost_(&node("nodeOut")) {
  // The pulse runs on while the marker is hidden, so a drag only has to place it and show it.
  marker_->runAction(act::forever(act::sequence(act::scaleTo(0.8, 1.02f), act::scaleTo(0.8, 0.98f))));
}

bool PetActions::getTouching() const { return farm_.touch().getTouching(); }

void PetActions::setTouching(bool touching) { farm_.touch().setTouching(touching); }

void PetActions::didMoveScene(Vec2 delta) { farm_.touch().didMoveScene(delta.y); }

void PetActions::didPetOnClicked(PetNormalNode& seat) { farm_.guides().dismissHintsOver(seat); }

void PetActions::didPetNodeDragStart(PetNormalNode& seat) {
  const PetPtr& dragged = seat.getPetData();
  selectingNode_ = &seat;
  // The picture becomes a sibling of the seat, so both use the same coordinates, and its depth of
  // 100 keeps it above a running merge at 10.
  draggingNode_ = seat.parent()->addChild(createSeatPicture(*dragged), kDragDepth);
  draggingNode_->setName("imgDragged");
  // A pet is lifted by 60 above its seat's position, so a seat at 200 puts the picture at 260. A
  // box gets no lift.
  draggingNode_->setPosition(seat.position() + (dragged->isBox() ? Vec2() : kDragLift));
  for (PetNormalNode* other : farm_.seats().all()) {
    other->setCanMerge(static_cast<bool>(pets().roster().isCanMerge(dragged, other->getPetData())));
  }
  farm_.touch().didStartDrag();
}

void PetActions::didPetNodeDragging(Vec2 point, Vec2 delta) {
  // Moving by the difference, not to the finger, keeps the lift given at the start.
  draggingNode_->setPosition(draggingNode_->position() + delta);
  blinkSignpost(isDeparting(point));

  const PetNormalNode* under = farm_.seats().getPetNodeWithWorldPoint(point);
  marker_->setVisible(under != nullptr);
  if (!under) return;
  // The same question that lights the seats at the start of the drag. Gray marks a seat where no
  // merge would happen, an empty one included.
  const bool merges = static_cast<bool>(pets().roster().isCanMerge(selectingNode_->getPetData(), under->getPetData()));
  marker_->setPosition(under->position());
  view(*marker_, "imgMoveOnYelw").setVisible(merges);
  view(*marker_, "imgMoveOnGray").setVisible(!merges);
}

// Used both for the signpost during the drag and for the drop, so the signpost blinks just where a
// release would send the pet out.
bool PetActions::isDeparting(Vec2 point) const {
  return selectingNode_->holds(PetState::kNormal) && !selectingNode_->getPetData()->isWorking() &&
         node("pnlStart").containsWorldPoint(point);
}

void PetActions::blinkSignpost(bool blink) {
  // The running action itself tells whether the signpost blinks. Without this test each move of
  // the finger would start the fade afresh.
  if (blink == signpost_->hasActions()) return;
  signpost_->stopAllActions();
  // A fade stopped halfway would leave the signpost half transparent.
  signpost_->setOpacity(255);
  if (blink) signpost_->runAction(act::forever(act::sequence(act::fadeTo(0.5, 100), act::fadeIn(0.5))));
}

// An empty point means that the touch was cancelled: the traces of the drag are cleared, but
// nothing is dropped.
void PetActions::didPetNodeDragEnd(std::optional<Vec2> point) {
  for (PetNormalNode* seat : farm_.seats().all()) seat->setCanMerge(false);
  blinkSignpost(false);
  marker_->setVisible(false);
  draggingNode_->removeFromParent();
  // The seat may have lost its record during the drag, and then there is nothing to drop.
  if (point && selectingNode_->getPetData()) drop(*selectingNode_, *point);
  selectingNode_.reset();
  farm_.touch().onAfterTouchEnded();
}

// The first match wins: work, then recycling, then a seat. Before the main guide is finished a
// release over "pnlCollect" falls through to the test for a seat. A release over its own seat
// changes nothing.
void PetActions::drop(PetNormalNode& from, Vec2 point) {
  if (isDeparting(point)) {
    goWork(from, "拖动");
  } else if (from.holds(PetState::kNormal) && node("pnlCollect").containsWorldPoint(point) && isMainlineFinished()) {
    askToRecycle(from);
  } else if (PetNormalNode* target = farm_.seats().getPetNodeWithWorldPoint(point); target && target != &from) {
    dropOnSeat(from, *target);
  }
}

void PetActions::dropOnSeat(PetNormalNode& from, PetNormalNode& target) {
  Roster& roster = pets().roster();
  // Own pointers, because the seats' records change below.
  const PetPtr dragged = from.getPetData();
  const PetPtr resident = target.getPetData();

  MergeResult result;
  if (target.holds(PetState::kNormal)) {
    result = roster.merge(dragged, resident);
    if (result) return merge(from, target, result.pet);
  }
  // During the main guide a pet may be merged but neither moved nor swapped.
  if (!isMainlineFinished()) return;

  if (!resident) {
    // While red diamonds are closed a seat may hold a box that is not shown.
    if (std::ranges::count(roster.records(), target.getSeatId(), &PetData::seatId) > 0) return;
    roster.changeSeat(dragged, target.getSeatId());
  } else if (resident->isPet() || resident->isBox()) {
    roster.exchange(dragged, resident);
  } else {
    // What is left is an egg, which keeps its seat.
    return;
  }
  // The roster has already swapped the seat ids of the records; now the seats on screen follow.
  farm_.seats().exchange(from, target);
  // Two pets of the top level do not merge but still change places, and the toast gives the
  // reason.
  if (result.code == MergeCode::kTopLevel) showToast(std::string(result.text));
}

void PetActions::merge(PetNormalNode& from, PetNormalNode& target, const PetPtr& newPet) {
  // Copies the records now, because the seats are emptied a few lines below.
  MergePetNode::Params show{*from.getPetData(), *target.getPetData(), *newPet};
  // The copies of both parents are kept for the box hint, which needs their names after the seats
  // have let them go.
  show.callback = [this, &target, first = show.srcData, second = show.desData, newPet] {
    // A quick player has merged it again by now, and the seat may hold something else.
    if (target.getPetData() != newPet) return;
    target.reloadView();
    target.reloadWorkState();
    if (newPet->isBox()) showBoxHint(target, first, second, *newPet);
  };
  from.resetData();
  target.resetData();
  // The record is set without a redraw, so the seat looks empty until the callback draws the new
  // pet at the moment the parents meet.
  target.setPetData(newPet);
  target.parent()
      ->addChild(create<MergePetNode>(std::move(show)), kMergeDepth)
      ->setPosition(target.position() + kMergeLift);

  farm_.seats().reloadLocks();
  farm_.display().reloadRunCount();
  // The merge has freed the seat it came from, so there is room for a falling egg again.
  pets().skyDrop().startLandEggHandle();
  farm_.tutorial().didMerge(target);
  farm_.tick().noteAction();
  // A new top level gets its dialogs from the model's event.
  if (newPet->newFlag != 1 && newPet->superLevel) {
    showSuperUpAlert(newPet);
  }
}

void PetActions::showBoxHint(PetNormalNode& seat, const PetData& first, const PetData& second, const PetData& box) {
  const auto nameOf = [](const PetData& pet) {
    // A picture id found among the beasts decides the name; other pets are named by their level.
    const GuidePetRow* beast = pets().tables().getShenshouConfig(pet.picId);
    return beast ? beast->name : pets().tables().getPetConfig(pet.level)->name;
  };
  farm_.hints().showFormatNotice(kHintTopPet, &seat,
                                 {{"petName1", nameOf(first)},
                                  {"petName2", nameOf(second)},
                                  {"boxName", box.boxName.value_or("")},
                                  {"luckWord", box.luckWord.value_or("")}});
}

bool PetActions::goWork(PetNormalNode& seat, std::string_view how) {
  const PetPtr& pet = seat.getPetData();
  // Reported before the checks, so refused attempts are counted as well.
  gZySTMgr->stLESetPetGoWork(pet->level, how);
  if (const int limit = pets().roster().getMaxRunCount(); farm_.path().runnerCount() >= limit) {
    // At kMaxHunters the farm can send out no more at all; below it the limit is a smaller one,
    // and another text is shown.
    showToast(limit == Roster::kMaxHunters ? ToastId::kWorkingOverflow : ToastId::kPetNeedLvup);
    return false;
  }
  if (!guide().isDoneGuideStep(kGuideMerge)) {
    showToast(ToastId::kMainGuideNotOver);
    return false;
  }

  farm_.tutorial().didSendToWork();
  // Must precede reloadWorkState, which reads the record to choose the picture of the button.
  pets().roster().setPetWork(pet);
  seat.reloadWorkState();
  playEffect("gowork");
  farm_.path().newRunningPet(pet);
  farm_.display().reloadRunCount();
  farm_.display().reloadSpeed();
  return true;
}

void PetActions::recall(PetNormalNode& seat) {
  const PetPtr& pet = seat.getPetData();
  // Asked before the runner is removed, since afterwards the path need not know who was eating.
  // Calling back the pet at the trough completes the feeding guide.
  const PetRunningNode* eating = farm_.path().getFeedingNode();
  if (eating && eating->getPetData() == pet) farm_.guides().completeMutipleGuide(kGuideFeed);
  farm_.path().removeRunningPet(pet);
  // The record must be at rest before the seat is reloaded, or the button would still offer to
  // call the pet back.
  pet->action = PetAction::kRest;
  pet->posId = 0;
  seat.reloadWorkState();
  farm_.display().reloadSpeed();
  farm_.display().reloadRunCount();
}

void PetActions::askToRecycle(PetNormalNode& seat) {
  const PetPtr& pet = seat.getPetData();
  if (pet->isWorking()) return showToast(ToastId::kPetWorking);
  if (pet->level >= topLevel()) return showToast(ToastId::kTopPetCanntRecyle);
  // With five pets the request is refused; with six it goes on, and five remain.
  if (pets().roster().getPetDatas(true).size() <= kFewestPets) return showToast(ToastId::kRecyleFail);

  const Placeholders values{{"name", pets().tables().getPetConfig(pet->level)->name},
                            {"price", getNumberStr(pets().tables().getEggConfig(pet->level)->cprice)}};
  if (const auto question = alertRoot().addAlertLayerWithConfig(AlertId::kPetRecycle, values)) {
    // Until the answer the seat may have changed hands, as in a restore of the farm.
    question->setConfirmAction(seat, [this, &seat, pet] {
      if (seat.getPetData() == pet) recycle(seat);
    });
  }
}

void PetActions::recycle(PetNormalNode& seat) {
  // The roster takes the record from the seat, so the seat may be emptied only afterwards.
  pets().roster().recycle(seat.getPetData());
  seat.resetData();
  farm_.display().reloadScore();
  pets().skyDrop().startLandEggHandle();
}

void PetActions::restPetNodeOnClick(PetNormalNode& seat) {
  const PetPtr record = seat.getPetData();
  if (!record) return;
  if (record->state == PetState::kHatched) {
    seat.receiptPet();
    farm_.tutorial().didOpenEgg(seat);
  } else if (record->state == PetState::kHatching) {
    showPetHatchingAlert(record, &farm_);
  } else if (record->isSkyDropBox()) {
    // Tested before the general case, because a sky-drop box is a box too and would get the other
    // dialog.
    showHongzuanDPBoxAlert(record);
  } else if (record->isBox()) {
    showHongzuanLHBoxAlert(record);
  } else if (record->isPet() && isMainlineFinished()) {
    showPetInfo({.petData = record, .mine = true}, seat.worldBox());
  }
}

// An egg that opened after its delay moves the tutorial on just as a tapped one does.
void PetActions::didEggOpenByItself(PetNormalNode& seat) { farm_.tutorial().didOpenEgg(seat); }

}  // namespace lumora
