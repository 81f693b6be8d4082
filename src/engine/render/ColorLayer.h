// A rectangle of one colour.
#pragma once

#include "engine/scene/Node.h"

namespace lumora {

/// The colour is the node's own tint and opacity, so actions can fade it; it does not cascade to the children.
class ColorLayer : public Node {
 public:
  /// As large as the screen.
  explicit ColorLayer(Color color);
  ColorLayer(Color color, Size size);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace lumora
