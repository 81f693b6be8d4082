// How a shape is coloured and mixed with what lies below it.
#pragma once

#include "base/Color.h"

namespace lumora {

enum class Blend : uint8_t {
  kNormal,
  kAdditive,
  /// Replaces what is below, as far as that is opaque. For cutting a picture to a mask inside a RenderTexture.
  kIntoAlpha,
};

struct Paint {
  Color color;
  bool gray = false;
  Blend blend = Blend::kNormal;
};

}  // namespace lumora
