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

/// Turns colours round the colour wheel, in degrees: all of them, and further the reds, the greens and the blues.
struct HueShift {
  float all = 0;
  float red = 0;
  float green = 0;
  float blue = 0;
  /// Also lightens them.
  bool bright = false;
};

struct Paint {
  Color color;
  bool gray = false;
  Blend blend = Blend::kNormal;
};

}  // namespace lumora
