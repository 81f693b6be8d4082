// Curves that reshape the progress of a movement.
#pragma once

#include <optional>
#include <string_view>

namespace lumora {

enum class Ease {
  kLinear,
  /// Stays at the start until the very end.
  kStep,
  kSineIn,
  kSineOut,
  kSineInOut,
  kQuadIn,
  kQuadOut,
  kQuadInOut,
  kCubicIn,
  kCubicOut,
  kCubicInOut,
  kExpoIn,
  kExpoOut,
  kExpoInOut,
  kBackIn,
  kBackOut,
  kBackInOut,
  kElasticIn,
  kElasticOut,
  kElasticInOut,
  kBounceIn,
  kBounceOut,
  kBounceInOut,
};

/// 0 at 0 and 1 at 1; the back and elastic curves overshoot in between.
float applyEase(Ease ease, float t);

/// "linear", "step", "sineIn", "backOut", "quadInOut" and so on.
std::optional<Ease> easeByName(std::string_view name);

}  // namespace lumora
