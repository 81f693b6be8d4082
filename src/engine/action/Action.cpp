/*
 * Advances a node's actions once a frame and removes the finished ones. An action started from
 * inside another's step joins the same list and runs in that frame, on the time the other had
 * left.
 */
#include "engine/action/Action.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/scene/Node.h"

namespace lumora {
namespace {

// Actions that take no time and start one another would otherwise never let the frame end.
constexpr size_t kMaxChainedPerFrame = 32;

}  // namespace

Weak<Action> ActionRunner::run(ActionPtr action) {
  const auto inheritedTime = currentStep_ ? std::optional(currentStep_->time) : std::nullopt;
  return entries_.emplace_back(Entry{std::move(action), inheritedTime}).action.get();
}

void ActionRunner::stopAll() {
  for (const Entry& entry : entries_) entry.action->stop();
}

bool ActionRunner::busy() const {
  return std::ranges::any_of(entries_, [](const Entry& entry) { return !entry.action->isStopped(); });
}

void ActionRunner::advance(Node& node, double dt) {
  // What an entry inherited counts only in the frame it was added; one that wasn't reached then
  // gets the full dt now.
  for (Entry& entry : entries_) entry.inheritedTime.reset();

  // With 3 entries at the start, at most 35 are visited; later ones wait for the next frame.
  const size_t limit = entries_.size() + kMaxChainedPerFrame;
  for (size_t i = 0; i < std::min(entries_.size(), limit) && node.isRunning(); ++i) {
    // Refers to the action, not the entry: advancing may add entries and move the vector's
    // storage.
    Action& action = *entries_[i].action;
    if (action.isStopped()) continue;

    const std::optional<double> inherited = entries_[i].inheritedTime;
    ActionStep step{node, action, inherited.value_or(dt), inherited.has_value()};
    bool done = true;  // An action that throws is over.
    currentStep_ = &step;
    runtime().errors.guard([&] { done = action.advance(step); });
    currentStep_ = nullptr;
    if (done) action.stop();
  }
  // Erased only after the loop, so indexes hold and no action is destroyed inside its own
  // callback.
  std::erase_if(entries_, [](const Entry& entry) { return entry.action->isStopped(); });
}

}  // namespace lumora
