// A finger on the screen, and how a node listens for one. There is one touch at a time.
#pragma once

#include <functional>
#include <memory>

#include "base/Geometry.h"

namespace lumora {

/// In world points.
struct Touch {
  Vec2 location;
  /// Of the event before this one; at the beginning, the same as `location`.
  Vec2 previous;
  Vec2 start;

  Vec2 delta() const { return location - previous; }
};

struct TouchListener {
  /// Answers whether the node claims the touch. Only a claimant hears the rest of it.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  /// The touch was taken away, by a scroll view, a dialog that came over it or a change of scene. Without this
  /// callback, `ended` is told.
  std::function<void(const Touch&)> cancelled;
  /// The mouse wheel over the node, standing for a drag of `shift` from `location`; answers whether the node took it.
  std::function<bool(Vec2 location, Vec2 shift)> wheeled;
  /// Whether a touch there would be claimed, asked without touching anything: the wheel passes no node that would.
  /// Without it, the node's own rectangle counts.
  std::function<bool(Vec2 location)> hits;
  /// Whether a claim hides the touch from everything drawn below.
  bool swallows = true;
  /// Is asked even when one of the node's descendants has swallowed the touch, as a scroll view must be.
  bool watchesDescendants = false;
};

using TouchListenerHandle = std::weak_ptr<TouchListener>;

}  // namespace lumora
