// The clock on the hatchery's door, which runs faster with each level.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

/// Centred on its origin. It starts at the speed of the player's own hatchery.
class ClockNode : public NodeBase {
 public:
  void resetSpeed(int level);

 protected:
  void init() override;

 private:
  Weak<Node> minuteHand_;
  Weak<Node> secondHand_;
};

}  // namespace lumora
