/*
 * Builds, applies and inverts affine maps held as six numbers: a 2x2 matrix and an offset.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace lumora {

Transform Transform::of(Vec2 translation, float degrees, Vec2 scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
  // Negated because a positive angle turns anticlockwise where y points up: 90 degrees must send
  // (1, 0) to (0, -1).
  const float radians = -degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, translation.x, translation.y};
}

Rect Transform::apply(const Rect& rect) const {
  // After a turn any corner may be the outermost on a side, so all four are needed.
  const Vec2 p = apply(rect.origin());
  const Vec2 q = apply(Vec2{rect.right(), rect.y});
  const Vec2 r = apply(Vec2{rect.x, rect.top()});
  const Vec2 s = apply(Vec2{rect.right(), rect.top()});
  const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
  const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
  return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e9f;
  const float det = a * d - b * c;
  // A zero scale on either axis gives det 0, and the divisions below would yield infinity or NaN.
  if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace lumora
