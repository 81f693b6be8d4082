// The spin of a prize wheel's pointer. The wheel itself stands still.
#pragma once

#include <functional>

#include "common/Key.h"

namespace lumora {

class Node;

/// How long the pointer's throb grows, and shrinks, while a spin is on offer.
inline constexpr double kPointerPulseSeconds = 0.5;
inline constexpr std::string_view kReadyPointerImage = "#sign_btn_02.png";
inline constexpr std::string_view kSpentPointerImage = "#sign_btn_01.png";

/// Speeds up, cruises, and slows down in two stages. Angles are the pointer's rotation: clockwise from straight up.
class WheelSpin {
 public:
  WheelSpin(double start, double target);

  /// The rotation that points at a slot, whose angle counts anticlockwise from three o'clock.
  static double rotationFor(double slotAngle) { return 450 - slotAngle; }

  double duration() const;
  /// Degrees turned after so many seconds.
  double turnedAt(double seconds) const;

 private:
  double turn_;
  double cruiseSeconds_;
};

/// A daily wheel's draw button: a spin on offer, under way, or spent for today.
enum class PointerState { kFree, kDrawing, kDrawn };

/// Shows `state` on `dialog`: one of the overlays `imgMf`, `imgDrawing` (which grows in when `animated`) and
/// `imgDrawed`, and the pointer's picture on `imgStatus`, which keeps its last one while the spin is under way.
void showPointerState(Node& dialog, PointerState state, bool animated);

/// Brings a daily wheel to rest: the pointer at the rotation that the user defaults hold under `restKey`, throbbing
/// while today's spin is on offer, and the tutorial hand `nodeHand` of `dialog` beside it while `guiding`.
void restPointer(Node& dialog, Node& pointer, Key<double> restKey, bool drawn, bool guiding);

/// Spins from the rotation that the user defaults hold under `restKey` to `target`, which is stored there at once. The
/// spin is an action of `host`, so that it outlasts whatever else stops on the pointer.
void spinPointer(Node& host, Node& pointer, Key<double> restKey, double target, std::function<void()> done);

}  // namespace lumora
