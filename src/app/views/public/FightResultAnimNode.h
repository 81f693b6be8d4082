// The banner of victory or defeat that ends a battle, shown by the fight and by its result dialog.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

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

}  // namespace lumora
