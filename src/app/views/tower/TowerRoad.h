// The road of the trial tower in perspective: where each level stands and how large it is, as the road is dragged.
#pragma once

#include <array>

#include "app/models/pet/battle/Tower.h"
#include "base/Geometry.h"

namespace lumora {

/// Levels count from 1. Odd ones stand on the right, even ones on the left.
class TowerRoad {
 public:
  /// The layout places this many; the rest wait beyond the top line.
  static constexpr int kLaidOutLevels = 5;

  /// The first of `laidOut` is on the bottom line and the last on the top line, where levels have `topScale`.
  TowerRoad(const std::array<Vec2, kLaidOutLevels>& laidOut, float topScale);

  Vec2 positionOf(int level) const;
  float scaleOf(int level) const { return static_cast<float>(scaleAt(y(level))); }
  bool isInView(int level) const;

  /// Each level moves by `dy` times its scale, unless the road has run out that way.
  void drag(double dy);
  /// The drag that puts a level on the bottom line.
  double dragToReach(int level) const { return (bottom_ - y(level)) / scaleAt(y(level)); }
  /// From the bottom line to the horizon. A single drag of that length would turn the road inside out.
  double depth() const { return depth_; }

 private:
  double y(int level) const { return ys_.at(static_cast<size_t>(level) - 1); }
  double scaleAt(double y) const { return 1 - (y - bottom_) / depth_; }

  double bottom_;
  double top_;
  double halfWidth_;
  double slope_;
  double depth_;
  std::array<double, Tower::kFloorCount> ys_{};
};

}  // namespace lumora
