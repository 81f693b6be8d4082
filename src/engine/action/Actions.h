// The actions that nodes can run. Times are in seconds.
//
//     coin->runAction(act::sequence(act::moveBy(0.3, {0, 80}, Ease::kSineOut), act::fadeOut(0.2), act::removeSelf()));
#pragma once

#include <functional>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/action/Action.h"
#include "engine/action/Ease.h"

namespace lumora::act {

// Composition. Time left over by one action goes to the next.

ActionPtr sequence(std::vector<ActionPtr> actions);
/// Ends with the longest.
ActionPtr parallel(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
/// A round that takes no time is run once a frame.
ActionPtr forever(ActionPtr action);

template <std::same_as<ActionPtr>... Actions>
std::vector<ActionPtr> list(Actions... actions) {
  std::vector<ActionPtr> all;
  (all.push_back(std::move(actions)), ...);
  return all;
}
template <std::same_as<ActionPtr>... Actions>
ActionPtr sequence(Actions... actions) {
  return sequence(list(std::move(actions)...));
}
template <std::same_as<ActionPtr>... Actions>
ActionPtr parallel(Actions... actions) {
  return parallel(list(std::move(actions)...));
}

// Instant.

ActionPtr call(std::function<void()> callback);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// Over time. "To" and "by" count from where the node is when the action's turn comes.

/// A delay of 0 ends on the next frame.
ActionPtr delay(double duration);
/// Hands the eased progress, from 0 to 1, to `apply`.
ActionPtr tween(double duration, std::function<void(float progress)> apply, Ease ease = Ease::kLinear);

/// Moves add up: several may run on one node at once.
ActionPtr moveTo(double duration, Vec2 position, Ease ease = Ease::kLinear);
ActionPtr moveBy(double duration, Vec2 offset, Ease ease = Ease::kLinear);
/// A cubic curve; the control points are in the parent's space, like the end.
ActionPtr bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end, Ease ease = Ease::kLinear);
ActionPtr jumpBy(double duration, Vec2 offset, float height, int jumps = 1);

ActionPtr scaleTo(double duration, Vec2 scale, Ease ease = Ease::kLinear);
ActionPtr scaleTo(double duration, float scale, Ease ease = Ease::kLinear);
/// Goes the whole way to that number of degrees: from 0 to 720 is two turns.
ActionPtr rotateTo(double duration, float degrees, Ease ease = Ease::kLinear);
ActionPtr rotateBy(double duration, float degrees, Ease ease = Ease::kLinear);

ActionPtr fadeTo(double duration, int opacity, Ease ease = Ease::kLinear);
ActionPtr fadeIn(double duration);
ActionPtr fadeOut(double duration);
ActionPtr tintTo(double duration, Color color);

}  // namespace lumora::act
