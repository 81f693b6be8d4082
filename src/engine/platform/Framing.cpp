#include "engine/platform/Framing.h"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

// Heights for a width of 1. The backgrounds cover every shape in between.
constexpr double kSquattest = 16.0 / 9;
constexpr double kTallest = 20.0 / 9;
// Keeps a side that fits exactly from being rounded down.
constexpr double kSlack = 0.01;

double wholePixels(double length) { return std::floor(length + kSlack); }

}  // namespace

Size phoneFrame(Size window) {
  return {std::clamp<double>(wholePixels(window.height / kSquattest), 1, window.width),
          std::min<double>(wholePixels(window.width * kTallest), window.height)};
}

Rect displayAround(Size stage, Size pixels) {
  const float density = std::min(pixels.width / stage.width, pixels.height / stage.height);
  const Vec2 bars{wholePixels((pixels.width - stage.width * density) / 2),
                  wholePixels((pixels.height - stage.height * density) / 2)};
  if (bars == Vec2()) return {{}, stage};
  return {-bars / density, pixels * (1 / density)};
}

}  // namespace lumora
