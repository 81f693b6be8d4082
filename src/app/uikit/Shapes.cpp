/*
 * Computes outlines point by point for polygon nodes, and draws a masked picture into a texture.
 * The two rectangles run clockwise from their left side, the circle anticlockwise from its
 * rightmost point. Curves get more points as the radius grows, so large ones stay smooth.
 */
#include "app/uikit/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

Vec2 onCircle(int radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

}  // namespace

std::unique_ptr<PolygonNode> newRectNode(const Rect& rect, const CornerCuts& cuts, const PolygonStyle& style) {
  // Each corner has two points, and the top left one uses cuts[7] and cuts[0]. A 100 by 50
  // rectangle at the origin with even cuts of 10 starts (0, 40), (10, 50), (90, 50), (100, 40).
  std::vector<Vec2> points{{rect.x, rect.top() - cuts[7]},       {rect.x + cuts[0], rect.top()},
                           {rect.right() - cuts[1], rect.top()}, {rect.right(), rect.top() - cuts[2]},
                           {rect.right(), rect.y + cuts[3]},     {rect.right() - cuts[4], rect.y},
                           {rect.x + cuts[5], rect.y},           {rect.x, rect.y + cuts[6]}};
  // A corner that is not cut comes twice, and an edge without a length has no side for its border.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return create<PolygonNode>(std::move(points), style);
}

std::unique_ptr<PolygonNode> newRoundRectNode(const Rect& rect, int radius, const PolygonStyle& style) {
  // The centres of the four corner arcs. A radius above half the shorter side would make them
  // cross over.
  const Rect hubs(rect.origin() + Vec2(radius, radius), Size(rect.width - 2.0 * radius, rect.height - 2.0 * radius));
  std::vector<Vec2> points;
  double start = 2 * kQuarterTurn;
  for (const Vec2 hub :
       {Vec2(hubs.x, hubs.top()), Vec2(hubs.right(), hubs.top()), Vec2(hubs.right(), hubs.y), hubs.origin()}) {
    for (int step = 0; step <= radius; ++step) {
      // A radius of 10 gives 11 points a corner, 9 degrees apart. With radius 0 each corner is one
      // point, and max() prevents a division by zero.
      points.push_back(hub + onCircle(radius, start - kQuarterTurn * step / std::max(radius, 1)));
    }
    start -= kQuarterTurn;
  }
  auto node = create<PolygonNode>(std::move(points), style);
  node->setContentSize(rect.size());
  return node;
}

std::unique_ptr<PolygonNode> newCircleNode(int radius, const PolygonStyle& style) {
  std::vector<Vec2> points;
  points.reserve(2 * radius);
  for (int step = 0; step < 2 * radius; ++step) points.push_back(onCircle(radius, std::numbers::pi * step / radius));
  return create<PolygonNode>(std::move(points), style);
}

std::unique_ptr<Node> newMaskedSprite(std::string_view mask, std::string_view picture) {
  auto shape = create<Sprite>(mask);
  auto texture = create<RenderTexture>(shape->contentSize());
  texture->canvas().addChild(std::move(shape))->setAnchorPoint({});
  auto* filling = texture->canvas().add<Sprite>(picture);
  filling->setAnchorPoint({});
  // The picture is added after the mask because it is blended into the alpha the mask has drawn.
  filling->setBlend(Blend::kIntoAlpha);
  return texture;
}

}  // namespace lumora
