/*
 * Keeps one height per level and derives place and size from it: scale falls evenly from 1 on the
 * bottom line to 0 at the horizon.
 */
#include "app/views/tower/TowerRoad.h"

namespace lumora {
namespace {

constexpr double kCentreX = 360;
constexpr double kLowestShownY = -60;
constexpr double kShownAboveTop = 20;
/// Of the levels beyond the top line, at first.
constexpr std::array kFarScales{0.192, 0.15, 0.11, 0.08, 0.056, 0.043, 0.032, 0.024, 0.018, 0.013};
// Another floor needs another scale here, or ys_ would not be filled exactly.
static_assert(TowerRoad::kLaidOutLevels + kFarScales.size() == Tower::kFloorCount);

}  // namespace

TowerRoad::TowerRoad(const std::array<Vec2, kLaidOutLevels>& laidOut, float topScale)
    : bottom_(laidOut.front().y),
      top_(laidOut.back().y),
      halfWidth_(std::abs(laidOut.front().x - kCentreX)),
      slope_((laidOut.front().x - laidOut.back().x) / (top_ - bottom_)),
      depth_((top_ - bottom_) / (1 - topScale)) {
  auto y = ys_.begin();
  for (Vec2 place : laidOut) *y++ = place.y;
  for (double scale : kFarScales) *y++ = bottom_ + depth_ * (1 - scale);
}

// With laid-out ends (560, 200) and (420, 900) the slope is 0.2, so at height 900 the offset is
// 200 - 140 = 60.
Vec2 TowerRoad::positionOf(int level) const {
  const double offset = halfWidth_ - (y(level) - bottom_) * slope_;
  return {level % 2 == 1 ? kCentreX + offset : kCentreX - offset, y(level)};
}

bool TowerRoad::isInView(int level) const { return y(level) > kLowestShownY && y(level) <= top_ + kShownAboveTop; }

void TowerRoad::drag(double dy) {
  // Tested before the move, so the last drag may carry the end level past the bottom line.
  if (dy < 0 ? ys_.back() < bottom_ : ys_.front() > bottom_) return;
  for (double& y : ys_) y += dy * scaleAt(y);
}

}  // namespace lumora
