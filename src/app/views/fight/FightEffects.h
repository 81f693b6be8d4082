// The banner that opens a battle and the cover that ends the tutorial fight.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

/// Plays once, round its origin, and leaves nothing in view.
class FightVSNode : public NodeBase {
 protected:
  void init() override;
};

/// Covers the screen at the end of the tutorial fight.
class FightEndGuideLayer : public LayerBase {
 public:
  explicit FightEndGuideLayer(bool win) : win_(win) {}

  void showBigEgg() { bigEgg_->setVisible(true); }

 protected:
  void init() override;

 private:
  bool win_;
  Weak<Node> bigEgg_;
};

}  // namespace lumora
