/*
 * Turns a pointer through four phases of speed and remembers where it comes to rest. spinPointer
 * takes the stored angle as its start, and a tween asks WheelSpin for the angle at each moment;
 * restPointer puts a pointer back at the stored angle. showPointerState only switches pictures:
 * the pulse is started by restPointer and stopped by spinPointer.
 */
#include "app/views/alert/reddiamond/WheelSpin.h"

#include <algorithm>

#include "app/uikit/NodeEx.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/reddiamond/Pulse.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

/// An even change of speed, in degrees a second.
struct Phase {
  double seconds;
  double fromSpeed;
  double toSpeed;

  constexpr double turnedAt(double time) const {
    return fromSpeed * time + (toSpeed - fromSpeed) * time * time / (2 * seconds);
  }
  constexpr double turn() const { return turnedAt(seconds); }
};

constexpr double kMaxSpeed = 1440;
constexpr double kMidSpeed = 540;
// These three phases turn 432, 1485 and 675 degrees, 2592 in all; the cruise makes up the rest.
constexpr Phase kSpeedUp{0.6, 0, kMaxSpeed};
constexpr Phase kBrake{1.5, kMaxSpeed, kMidSpeed};
constexpr Phase kCoast{2.5, kMidSpeed, 0};
constexpr double kWholeTurns = 12;
constexpr float kDrawingStartScale = 0.8f;
constexpr double kDrawingGrowSeconds = 0.3;

constexpr double kDegreesPerTick = 45;
/// The ticks begin one step beyond this.
constexpr double kSilentDegrees = 90;

}  // namespace

// From 0 to 0 the turn is 4320 degrees, which leaves 1728 for the cruise: 1.2 seconds at full
// speed, and 5.8 for the whole spin.
WheelSpin::WheelSpin(double start, double target)
    : turn_(target + 360 * kWholeTurns - start),
      cruiseSeconds_(std::max(0.0, turn_ - kSpeedUp.turn() - kBrake.turn() - kCoast.turn()) / kMaxSpeed) {}

double WheelSpin::duration() const { return kSpeedUp.seconds + cruiseSeconds_ + kBrake.seconds + kCoast.seconds; }

// Adds up the phases already over and the part of the current one: 0.3 seconds in, that is 108
// degrees. Past the end it returns turn_ itself, so that rounding can't leave the pointer beside
// its target.
double WheelSpin::turnedAt(double seconds) const {
  double turned = 0;
  for (const Phase& phase : {kSpeedUp, Phase{cruiseSeconds_, kMaxSpeed, kMaxSpeed}, kBrake, kCoast}) {
    if (seconds < phase.seconds) return turned + phase.turnedAt(seconds);
    // A cruise of no length would divide zero by zero in turn().
    if (phase.seconds > 0) turned += phase.turn();
    seconds -= phase.seconds;
  }
  return turn_;
}

void restPointer(Node& dialog, Node& pointer, Key<double> restKey, bool drawn, bool guiding) {
  if (!drawn) startPulse(pointer, kPointerPulseSeconds);
  view(dialog, "nodeHand").setVisible(guiding && !drawn);
  pointer.setRotation(static_cast<float>(getValue(restKey)));
}

void spinPointer(Node& host, Node& pointer, Key<double> restKey, double target, std::function<void()> done) {
  // Read before the next line overwrites it.
  const double start = getValue(restKey);
  setValue(restKey, target);
  stopPulse(pointer);

  const WheelSpin spin(start, target);
  auto turn = [&pointer, spin, start, lastTick = kSilentDegrees](float progress) mutable {
    const double turned = spin.turnedAt(progress * spin.duration());
    pointer.setRotation(static_cast<float>(start + turned));
    // The first tick comes past 135 degrees. One step of the tween plays one tick at most, however
    // far it has turned.
    if (turned - lastTick <= kDegreesPerTick) return;
    lastTick = turned;
    playEffect("draw");
  };
  host.runAction(act::sequence(act::tween(spin.duration(), pointer.whileAlive(turn)), act::call(std::move(done))));
}

void showPointerState(Node& dialog, PointerState state, bool animated) {
  view(dialog, "imgMf").setVisible(state == PointerState::kFree);
  view(dialog, "imgDrawed").setVisible(state == PointerState::kDrawn);
  Node& drawingMark = view(dialog, "imgDrawing");
  drawingMark.setVisible(state == PointerState::kDrawing);
  // A growth cut short would otherwise leave the mark small or go on scaling it.
  drawingMark.stopAllActions();
  drawingMark.setScale(1);
  if (state != PointerState::kDrawing) {
    view<Sprite>(dialog, "imgStatus").setImage(state == PointerState::kFree ? kReadyPointerImage : kSpentPointerImage);
  } else if (animated) {
    drawingMark.setScale(kDrawingStartScale);
    drawingMark.runAction(act::scaleTo(kDrawingGrowSeconds, 1.f));
  }
}

}  // namespace lumora
