/*
 * Shows the deployed pets on cards that can be dragged onto one another or, while disting_ is on,
 * tapped to leave the line-up. A touch runs from slotAt through onTouchMoved to onTouchEnded, and
 * ghost_ tells a drag from a tap. An exchange writes the new positions to the slots and to the
 * pets' soldier marks. The slots themselves stay where they are in the array, so an index there
 * says nothing of a position.
 */
#include "app/views/fight/DistDragNode.h"

#include <algorithm>

#include "app/utils/ResourceNames.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr float kDragThreshold = 10;
constexpr double kSwapSeconds = 0.1;

}  // namespace

void DistDragNode::init() {
  setContentSize(kSize);
  for (int position = 1; Slot & slot : slots_) {
    slot = {add<PetCardNode>(FightSide::kPlayer, fightMode_), position++};
    slot.card->setName("slot" + std::to_string(slot.position));
    slot.card->setPosition(placeOf(slot.position));
  }
  const auto began = [this](const Touch& touch) {
    touched_ = slotAt(touch.location);
    // A touch beside the cards or on an empty one is not taken up, so the later handlers can rely
    // on touched_ and its pet.
    return touched_ && touched_->card->getPetData();
  };
  addTouchListener({.began = began,
                    .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                    .ended = [this](const Touch& touch) { onTouchEnded(touch, false); },
                    .cancelled = [this](const Touch& touch) { onTouchEnded(touch, true); }});
}

void DistDragNode::resetData(const PetList& deployed) {
  for (const Slot& slot : slots_) {
    // The search goes by the slot's position and not by its index, because exchange may have
    // reordered them.
    const auto pet = std::ranges::find(deployed, slot.position, &PetData::soldier);
    slot.card->resetData(pet == deployed.end() ? nullptr : *pet);
    slot.card->showProperty();
  }
}

std::optional<int> DistDragNode::getEmptyWarPosition() const {
  const auto empty = std::ranges::find_if(slots_, [](const Slot& slot) { return !slot.card->getPetData(); });
  return empty == slots_.end() ? std::nullopt : std::optional(empty->position);
}

DistDragNode::Slot* DistDragNode::slotAt(Vec2 world) {
  const auto hit = std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.card->isHit(world); });
  return hit == slots_.end() ? nullptr : &*hit;
}

void DistDragNode::onTouchMoved(const Touch& touch) {
  // The ghost follows the finger sideways but keeps its height.
  if (ghost_) return ghost_->setPositionX(ghost_->position().x + touch.delta().x);
  if (distance(touch.location, touch.start) <= kDragThreshold) return;
  PetCardNode& card = *touched_->card;
  card.setDragging(true);
  ghost_ = addChild(create<Sprite>("#" + getPetName(card.getPetData()->type, card.getPetData()->picId)), 1);
  ghost_->setScale(0.9f);
  ghost_->setAnchorPoint({0.5, 0.3});
  ghost_->setPosition(card.position());
}

void DistDragNode::onTouchEnded(const Touch& touch, bool cancelled) {
  if (!ghost_) {
    // Without a ghost the touch has not passed the threshold of 10 units, which makes it a tap.
    if (!cancelled && disting_ && getTarget()) getTarget()->cancelOutFight(*touched_->card->getPetData());
    return;
  }
  ghost_->removeFromParent();
  touched_->card->setDragging(false);
  // The finger decides, not the ghost; an empty card is a valid goal too.
  if (Slot* other = slotAt(touch.location); !cancelled && other && other != touched_) exchange(*touched_, *other);
}

void DistDragNode::exchange(Slot& a, Slot& b) {
  // With positions 1 and 3, the first slot gets 3, marks its pet with 3 and moves to the third
  // place.
  std::swap(a.position, b.position);
  for (const Slot* slot : {&a, &b}) {
    if (const PetPtr& pet = slot->card->getPetData()) pet->soldier = slot->position;
    slot->card->stopAllActions();
    slot->card->runAction(act::moveTo(kSwapSeconds, placeOf(slot->position)));
  }
  if (getTarget()) getTarget()->setChangeFlag(true);
}

}  // namespace lumora
