// Filled convex shapes in the node's own space, mostly for use as stencils.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace lumora {

struct PolygonStyle {
  Color fillColor = kWhite;
  /// The border reaches this far to either side of the edge.
  float borderWidth = 0;
  Color borderColor = kBlack;
};

/// The shapes do not give the node a content size.
class PolygonNode : public Node {
 public:
  PolygonNode() = default;
  explicit PolygonNode(std::vector<Vec2> points, const PolygonStyle& style = {});

  void drawPolygon(std::vector<Vec2> points, const PolygonStyle& style = {});
  void drawRect(const Rect& rect, const PolygonStyle& style = {});
  void drawDot(Vec2 center, float radius, Color color);
  void clear() { shapes_.clear(); }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Shape {
    std::vector<Vec2> points;
    Color color;
  };

  void addBorder(const std::vector<Vec2>& points, float width, Color color);

  std::vector<Shape> shapes_;
};

}  // namespace lumora
