// Something that a node does over time. Make actions with the functions of Actions.h.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Owner.h"

namespace lumora {

class Node;
class Action;

using ActionPtr = std::unique_ptr<Action>;

/// What rounding may take from a sum of frame times without costing a frame.
inline constexpr double kTimeSlack = 1e-6;

/// One frame's step of one running action, handed down through its parts.
struct ActionStep {
  Node& node;
  /// The outermost action. A callback may stop it, and then nothing more of it may happen.
  const Action& root;
  /// The frame's time that is still unspent. Actions take from it.
  double time;
  /// The action was started during this frame and runs on what another left over.
  bool inherited;
};

/// A Weak<Action> tests true for as long as the action runs.
class Action : public Owner {
 public:
  virtual ~Action() = default;

  /// Safe from inside the action's own callbacks.
  void stop() { retire(); }
  bool isStopped() const { return isRetired(); }

  /// Spends of `step.time` what it needs and answers whether it is done. After that it starts afresh when advanced
  /// again.
  virtual bool advance(ActionStep& step) = 0;
};

/// Stops the action, if it is still running.
inline void stopAction(const Weak<Action>& action) {
  if (action) action->stop();
}

/// The running actions of one node.
class ActionRunner {
 public:
  Weak<Action> run(ActionPtr action);
  void stopAll();
  bool busy() const;
  void advance(Node& node, double dt);

 private:
  struct Entry {
    ActionPtr action;
    std::optional<double> inheritedTime;
  };

  std::vector<Entry> entries_;
  const ActionStep* currentStep_ = nullptr;
};

}  // namespace lumora
