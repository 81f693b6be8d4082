// What a node is drawn with, accumulated from the scene down.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

namespace lumora {

struct DrawState {
  /// From the node's own space to the world.
  Transform transform;
  /// Tint and opacity.
  Color color;
  bool gray = false;
};

}  // namespace lumora
