/*
 * Holds a farm's runners and their feeding queue, and passes their events on to the feeder and the
 * listeners. A runner joins the queue through getWaitIndex, and resetWaitIndex numbers it by
 * nearness to the trough; the end of a meal or a removal takes it out and sends those behind it
 * forward. The queue decides who may move up, while the runners time their own walks and chores.
 */
#include "app/views/home/hunt/WorkPath.h"

#include <algorithm>

#include "app/uikit/NodeEx.h"
#include "app/views/home/hunt/StaffNodes.h"

namespace lumora {

WorkPath::WorkPath(const Node& layout, FarmOwner owner, Listeners listeners)
    : pnlWork_(&view(layout, "pnlWork")),
      btnFeeder_(&view(layout, "btnFeeder")),
      owner_(owner),
      listeners_(std::move(listeners)) {}

HomeFeederNode& WorkPath::addFeeder(bool hired) {
  if (!feeder_) {
    // The feeder hangs on the button and may outlive the path, so its callback holds the path
    // weakly.
    const auto isNeedFeed = [path = Weak<WorkPath>(this)] { return path && path->getFeedingNode(); };
    feeder_ = btnFeeder_->addChild(create<HomeFeederNode>(owner_, hired, isNeedFeed), -1);
  }
  return *feeder_;
}

void WorkPath::recoverData(const PetList& pets, double feedSpeed) {
  for (const auto& runner : std::exchange(runningNodeArr_, {})) runner->removeFromParent();
  waitQueue_.clear();
  feedingNode_.reset();
  feedSpeed_ = feedSpeed;

  PetList working = pets;
  std::erase_if(working, [](const PetPtr& pet) { return !pet->isWorking() || pet->posId <= 0; });
  // The furthest along join first: points 42 and 40 get places 1 and 2.
  std::ranges::stable_sort(working, std::greater{}, &PetData::posId);
  for (const PetPtr& pet : working) newRunningPet(pet);
  resetWaitIndex();
}

PetRunningNode& WorkPath::newRunningPet(PetPtr pet) {
  auto runner = create<PetRunningNode>(std::move(pet), owner_, feedSpeed_);
  // The target must be set before the node is added, since entering the scene starts the work.
  runner->setTarget(this);
  runner->setZOrder(1);
  runningNodeArr_.emplace_back(runner.get());
  // On a farm that is on the screen it sets off as it is added, so it must know its place by then.
  if (runner->calWaitIndex() > 0) getWaitIndex(*runner);
  return *pnlWork_->addChild(std::move(runner));
}

void WorkPath::removeRunningPet(const PetPtr& pet) {
  const auto found = std::ranges::find(runningNodeArr_, pet, [](const auto& runner) { return runner->getPetData(); });
  if (found == runningNodeArr_.end()) return;
  PetRunningNode& runner = **found;
  runningNodeArr_.erase(found);
  delWaitQueue(runner);
  runner.removeFromParent();
}

bool WorkPath::isWarehousing() const {
  return std::ranges::any_of(runningNodeArr_,
                             [](const auto& runner) { return runner->getPetData()->action == PetAction::kCarry; });
}

int WorkPath::getWaitIndex(PetRunningNode& runner) {
  if (std::ranges::count(waitQueue_, &runner, &Weak<PetRunningNode>::get) > 0) {
    resetWaitIndex();
  } else {
    waitQueue_.emplace_back(&runner);
    runner.setWaitIndex(static_cast<int>(waitQueue_.size()));
  }
  return runner.getWaitIndex();
}

void WorkPath::resetWaitIndex() {
  // Slots 4, 1 and 2 get places 3, 1 and 2; equal slots keep their order.
  std::ranges::stable_sort(waitQueue_, {}, [](const auto& runner) { return runner->calWaitIndex(); });
  int place = 0;
  for (const auto& runner : waitQueue_) {
    runner->setWaitIndex(++place);
    runner->setZOrder(place);
  }
}

void WorkPath::delWaitQueue(PetRunningNode& runner) {
  std::erase(waitQueue_, &runner);
  // The new places must stand before anyone moves: slot 2 with place 1 then steps up to the
  // trough.
  resetWaitIndex();
  for (const auto& waiting : waitQueue_) {
    if (waiting->calWaitIndex() > waiting->getWaitIndex()) waiting->goAhead();
  }
}

void WorkPath::didFeedingStart(PetRunningNode& runner) {
  feedingNode_ = &runner;
  if (feeder_) feeder_->checkIsNeedFeed();
}

void WorkPath::didFeedingEnd(PetRunningNode& runner) {
  // The feeder is not told here; it asks again when its feeding clip completes.
  feedingNode_.reset();
  delWaitQueue(runner);
}

void WorkPath::waitForFeed() {
  // A listener may be left empty, and the event is then dropped.
  if (listeners_.waitForFeed) listeners_.waitForFeed();
}

void WorkPath::putIn(double amount) {
  if (listeners_.putIn) listeners_.putIn(amount);
}

}  // namespace lumora
