// The throb with which a button asks to be tapped.
#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace lumora {

inline void stopPulse(Node& node) {
  node.stopAllActions();
  node.setScale(1);
}

/// Takes the place of the node's other actions. Growing and shrinking take `seconds` each.
inline void startPulse(Node& node, double seconds) {
  constexpr float kPeak = 1.1f;
  stopPulse(node);
  node.runAction(act::forever(act::sequence(act::scaleTo(seconds, kPeak), act::scaleTo(seconds, 1.f))));
}

}  // namespace lumora
