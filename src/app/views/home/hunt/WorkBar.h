// The thin bar that shows a meal, an unloading or a sale going on.
#pragma once

#include "app/uikit/NodeEx.h"
#include "engine/action/Actions.h"

namespace lumora {

/// Shows `background` while the "imgProg" in it fills or empties.
inline void runWorkBar(Node& background, double seconds, bool emptying = false) {
  Node& bar = view(background, "imgProg");
  background.setVisible(true);
  bar.stopAllActions();
  bar.setScaleX(emptying ? 1 : 0);
  bar.runAction(act::sequence(act::scaleTo(seconds, Vec2(emptying ? 0 : 1, 1)),
                              act::call([&background] { background.setVisible(false); })));
}

}  // namespace lumora
