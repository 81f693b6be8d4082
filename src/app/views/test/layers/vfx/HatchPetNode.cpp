/*
 * Walks one sample pet record through the states of an egg on a farm seat, a button to each step.
 * The node and the seat work from petData_: a step writes the new state into the record first and
 * then has the seat reload, since a reload before the write would still find the old state.
 */
#include "app/views/test/layers/vfx/HatchPetNode.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/utils/ZyTime.h"
#include "app/views/home/seats/PetNormalNode.h"

namespace lumora {
namespace {

constexpr float kButtonWidth = 200;
constexpr float kButtonGap = 220;
constexpr float kButtonsBelow = 160;

}  // namespace

void HatchPetNode::init() {
  NodeBase::init();
  petData_ = gMgr->getPetManager().roster().createPetData(kSampleLevel, kSampleId);
  seat_ = add<PetNormalNode>(FarmOwner::kRival, petData_);
  seat_->resetData(petData_);

  const std::pair<const char*, void (HatchPetNode::*)()> steps[] = {
      {"孵化开始", &HatchPetNode::startHatching},
      {"孵化完成", &HatchPetNode::finishHatching},
      {"破壳而出", &HatchPetNode::breakOut},
  };
  // The row is centred on the node: with the gap of 220 the buttons stand at -220, 0 and 220.
  float x = -kButtonGap;
  for (const auto& entry : steps) {
    const auto step = entry.second;
    std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewYellowButton, entry.first, kButtonWidth);
    // A button that could not be made leaves x alone, so the next one takes its place.
    if (!made) continue;
    ZyButton* button = addChild(std::move(made));
    button->setName(entry.first);
    button->setPosition({x, -kButtonsBelow});
    button->onButtonClicked([this, step] { (this->*step)(); });
    x += kButtonGap;
  }
}

void HatchPetNode::startHatching() {
  petData_->state = PetState::kHatching;
  // An absolute end time, so a second click starts the countdown afresh.
  petData_->hatchEndTime = static_cast<double>(ZyTime::GetCurrentTime()) + kHatchSeconds;
  if (seat_) seat_->reloadView();
}

void HatchPetNode::finishHatching() {
  petData_->state = PetState::kHatched;
  if (seat_) seat_->reloadView(kOpenDelay);
}

void HatchPetNode::breakOut() {
  // The seat opens only a hatched egg; an egg still counting down is taken as hatched, and opens at once.
  petData_->state = PetState::kHatched;
  // The record stays hatched even when the seat is gone.
  if (!seat_) return;
  seat_->reloadView();
  seat_->receiptPet();
}

}  // namespace lumora
