// The banners at the start and at the end of a battle.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

/// Plays once, round its origin, and leaves nothing in view.
class FightVSNode : public NodeBase {
 protected:
  void init() override;
};

/// The banner of victory or defeat, with its sound.
class FightResultAnimNode : public NodeBase {
 public:
  explicit FightResultAnimNode(bool win = false) : win_(win) {}

  /// Adds the shine that sweeps the tape.
  static void playWinGrowAnim(Node& banner);

 protected:
  void init() override;

 private:
  bool win_;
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
