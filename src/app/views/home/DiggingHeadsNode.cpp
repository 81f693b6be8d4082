/*
 * Shows up to five digging pets, one Slot each. A pet goes through enterCave, startDig and
 * exitCave, which find its slot by id, while update redraws the rings from the clock.
 */
#include "app/views/home/DiggingHeadsNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/utils/ResourceNames.h"
#include "base/Runtime.h"
#include "engine/render/ProgressBar.h"

namespace lumora {

void DiggingHeadsNode::init() {
  addChild(getCcsViewByName("ccs/app/pet/node_digging_heads"));
  int number = 0;
  for (Slot& slot : slots_) {
    slot.head = &view<Sprite>(*this, fmt::format("imgHead{}", ++number));
    slot.ring = &view<ProgressBar>(*slot.head, "ring");
    slot.ring->setFill(ProgressFill::kClockwise);
  }
  setUpdating(true);
}

DiggingHeadsNode::Slot* DiggingHeadsNode::slotOf(std::optional<PetId> pet) {
  // An empty optional equals an empty pet field, so asking for nullopt yields the first free slot.
  const auto found = std::ranges::find(slots_, pet, &Slot::pet);
  return found == slots_.end() ? nullptr : &*found;
}

bool DiggingHeadsNode::enterCave(const PetData& pet) {
  Slot* slot = slotOf(std::nullopt);
  if (!slot) return false;
  slot->pet = pet.id;
  slot->head->setImage("#" + getPetIcon(pet.type, pet.picId));
  slot->head->setVisible(true);
  return true;
}

void DiggingHeadsNode::startDig(const PetData& pet) {
  Slot* slot = slotOf(pet.id);
  if (!slot) return;
  slot->endTime = pet.digEndTime;
  slot->total = pet.digEndTime - runtime().clock.now();
}

void DiggingHeadsNode::exitCave(const PetData& pet) {
  Slot* slot = slotOf(pet.id);
  if (!slot) return;
  // Only the two widgets survive the reset that follows. The cleared id frees the place, and the
  // zero endTime makes update pass over it.
  slot->head->setVisible(false);
  *slot = {slot->head, slot->ring};
}

void DiggingHeadsNode::update(double /*dt*/) {
  for (const Slot& slot : slots_) {
    const double left = slot.endTime - runtime().clock.now();
    // With a total of 60 and 15 left the ring stands at 75; once the time is up it stays at 100.
    // Before startDig endTime is 0 and the ring is not touched.
    if (slot.endTime > 0) slot.ring->setPercent(left > 0 ? 100 * (slot.total - left) / slot.total : 100);
  }
}

}  // namespace lumora
