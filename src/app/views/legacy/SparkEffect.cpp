/*
 * Throws sprites out around the node's origin and moves each by hand every frame. update() first
 * moves the living sparks and drops the spent ones, then emits a new burst whenever the countdown
 * has run out. Once the effect's lifetime is over no more are emitted, but those already out fly
 * on to their end. Updating is switched on after the enter transition and off as the exit begins.
 */
#include "app/views/legacy/SparkEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Bounded.h"
#include "base/Runtime.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

/// Random fractions are drawn in hundredths.
constexpr int kPrecisionBit = 100;

// A scale of 0.5 draws from 0 to 50 and is divided back to at most 0.5. The divisor has to match
// kPrecisionBit.
double fraction(float scale) { return runtime().random.between(0, wholeOf<int>(scale * kPrecisionBit)) / 100.0; }

// A vector without length becomes straight up, which avoids a division by zero.
Vec2 unit(Vec2 v) {
  const float length = std::hypot(v.x, v.y);
  return length > 0 ? Vec2(v.x / length, v.y / length) : Vec2(0, 1);
}

}  // namespace

void SparkEffect::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  setUpdating(true);
}

void SparkEffect::onExitTransitionStart() {
  setUpdating(false);
  NodeBase::onExitTransitionStart();
}

void SparkEffect::update(double dt) {
  moveParticles(dt);
  if (ended_) return;
  if (countdown_ <= 0) {
    emit();
    // Added rather than assigned, so an overshoot is carried over: at -0.02 with an emitTime of
    // 0.1 the next wait is 0.08. An emitTime of 0 emits on every update.
    countdown_ += params_.emitTime;
  }
  countdown_ -= dt;
  // A negative lifetime is not counted down, so the effect goes on emitting.
  if (params_.lifeTime >= 0) {
    lifeLeft_ -= dt;
    if (lifeLeft_ <= 0) ended_ = true;
  }
}

void SparkEffect::moveParticles(double dt) {
  const auto step = static_cast<float>(dt);
  for (Particle& particle : particles_) {
    particle.life -= dt;
    // Gravity turns a spark but does not speed it up: only the heading is taken from the
    // direction, and the speed is kept apart.
    particle.direction += particle.gravity;
    const Vec2 heading = unit(particle.direction);
    particle.opacity = std::max(0.f, particle.opacity - step * params_.particleOpacityVariance);
    if (Sprite* sprite = particle.sprite.get()) {
      sprite->setPosition(sprite->position() + heading * (particle.speed * step));
      // Measured from the vertical: a heading of (0, 1) gives 0, and (1, 0) gives 90.
      sprite->setRotation(90 - std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float>);
      sprite->setOpacity(wholeOf<int>(std::round(255 * particle.opacity)));
    }
    particle.speed += params_.particleSpeedVariance * step;
    particle.scale += params_.particleScaleVariance * step;
    if (Sprite* sprite = particle.sprite.get()) {
      sprite->setScale({particle.stretch.x * particle.scale, particle.stretch.y * particle.scale});
    }
  }
  // A record also goes when its sprite has been removed elsewhere, even with life left.
  std::erase_if(particles_, [](Particle& particle) {
    if (particle.life > 0 && particle.sprite) return false;
    if (particle.sprite) particle.sprite->removeFromParent();
    return true;
  });
}

void SparkEffect::emit() {
  Random& random = runtime().random;
  // Whole-number division cuts the fraction off: with an emitMax of 5, a draw of 260 gives 2
  // sparks and one below 100 gives none.
  const int count = random.between(0, params_.emitMax * kPrecisionBit) / kPrecisionBit;
  const auto radius = wholeOf<int>(params_.emitRadius);
  for (int i = 0; i < count; ++i) {
    Sprite* sprite = add<Sprite>(params_.spriteFile);
    sprite->setPosition(
        {static_cast<float>(random.between(-radius, radius)), static_cast<float>(random.between(-radius, radius))});
    const Vec2 heading =
        unit({static_cast<float>(random.between(-100, 100)), static_cast<float>(random.between(-100, 100))});
    // The flotage tilts the first heading in proportion to the speed: heading (1, 0) with speed
    // 100 and flotage 100 gives (100, 100), halfway up.
    Particle particle{
        .sprite = sprite,
        .life = params_.emitLife,
        .direction = heading * params_.particleSpeed + Vec2(0, params_.flotage),
        .gravity = {params_.gracityX, params_.gracityY},
        .speed = params_.particleSpeed,
        .scale = params_.particleStartScale + static_cast<float>(fraction(params_.particleStartScaleVariance))};
    // What the function does to the scale stays as a stretch on top of the spark's own.
    if (params_.setParticleFunction) params_.setParticleFunction(*sprite);
    particle.stretch = sprite->scale();
    sprite->setScale({particle.stretch.x * particle.scale, particle.stretch.y * particle.scale});
    particles_.push_back(std::move(particle));
  }
}

}  // namespace lumora
