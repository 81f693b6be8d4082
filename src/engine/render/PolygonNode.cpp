/*
 * Keeps a list of filled shapes and paints them in the order they were added, so later ones cover
 * earlier ones. Rectangles and dots become corner lists for drawPolygon(), which adds the fill
 * first and then one quad for each edge of the border.
 */
#include "engine/render/PolygonNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace lumora {
namespace {

constexpr int kDotCorners = 48;

// The direction turned a quarter to the left, at length 1: (0, 0) to (2, 0) gives (0, 1). Equal
// points would divide by zero.
Vec2 normalOf(Vec2 from, Vec2 to) { return Vec2{from.y - to.y, to.x - from.x} / distance(from, to); }

/// From a corner to where the two edges meet when each is moved sideways by 1.
Vec2 mitre(Vec2 before, Vec2 corner, Vec2 after) {
  constexpr float kSharpest = 0.1f;
  const Vec2 a = normalOf(before, corner);
  const Vec2 b = normalOf(corner, after);
  // At a square corner with normals (0, 1) and (-1, 0) the divisor is 1 and the result (-1, 1).
  // The lower limit keeps a very sharp corner from growing an endless spike.
  return (a + b) / std::max(1 + a.x * b.x + a.y * b.y, kSharpest);
}

}  // namespace

PolygonNode::PolygonNode(std::vector<Vec2> points, const PolygonStyle& style) { drawPolygon(std::move(points), style); }

void PolygonNode::drawPolygon(std::vector<Vec2> points, const PolygonStyle& style) {
  // A corner cut by nothing gives the same point twice, and an edge without a direction.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  // std::unique compares neighbours only, not the last point with the first.
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  if (points.size() < 2) return;
  shapes_.push_back({points, style.fillColor});
  if (style.borderWidth > 0) addBorder(points, style.borderWidth, style.borderColor);
}

void PolygonNode::drawRect(const Rect& rect, const PolygonStyle& style) {
  drawPolygon({rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, style);
}

void PolygonNode::drawDot(Vec2 center, float radius, Color color) {
  std::vector<Vec2> points;
  points.reserve(kDotCorners);
  for (int i = 0; i < kDotCorners; ++i) {
    points.push_back(Transform::of(center, 360.f * static_cast<float>(i) / kDotCorners).apply(Vec2{radius, 0}));
  }
  drawPolygon(std::move(points), {.fillColor = color});
}

void PolygonNode::addBorder(const std::vector<Vec2>& points, float width, Color color) {
  const auto at = [&](size_t index) { return points[index % points.size()]; };
  // Starts at 1 so that i - 1 cannot drop below zero; at() wraps the upper end. Neighbouring quads
  // use the same mitre at their common corner and so meet without a gap.
  for (size_t i = 1; i <= points.size(); ++i) {
    const Vec2 from = mitre(at(i - 1), at(i), at(i + 1)) * width;
    const Vec2 to = mitre(at(i), at(i + 1), at(i + 2)) * width;
    shapes_.push_back({{at(i) - from, at(i) + from, at(i + 1) + to, at(i + 1) - to}, color});
  }
}

void PolygonNode::draw(Renderer& renderer, const DrawState& state) {
  for (const Shape& shape : shapes_) {
    renderer.fillPolygon(state.transform, shape.points, {shape.color * state.color, state.gray});
  }
}

}  // namespace lumora
