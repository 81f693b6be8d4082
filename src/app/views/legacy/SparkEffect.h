// A burst of sparks that fly out of a point, turn along their path, fall, grow and fade.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace lumora {

class Sprite;

struct SparkParams {
  /// Seconds of emitting; below 0, for ever.
  double lifeTime = 0.1;
  float emitRadius = 50;
  int emitMax = 10;
  /// Seconds between bursts.
  double emitTime = 0;
  /// Seconds a spark lives.
  double emitLife = 0.4;
  /// Points a second, and its change a second.
  float particleSpeed = 1000;
  float particleSpeedVariance = 10;
  /// Added to a spark's direction every frame.
  float gracityX = 0;
  float gracityY = -15;
  /// Added to the first direction's y.
  float flotage = 100;
  float particleStartScale = 0.1f;
  float particleStartScaleVariance = 0.7f;
  /// Scale gained a second.
  float particleScaleVariance = 0.01f;
  /// Opacity lost a second, as a share of the whole.
  float particleOpacityVariance = 0.5f;
  std::string spriteFile = "particle/particle_gainlizi.png";
  /// Called with each new spark; a scale that it sets stretches the spark for its whole life.
  std::function<void(Sprite&)> setParticleFunction;
};

/// Emits from the end of its entering to the start of its leaving.
class SparkEffect : public NodeBase {
 public:
  explicit SparkEffect(SparkParams params = {}) : params_(std::move(params)), lifeLeft_(params_.lifeTime) {}

  size_t getParticleCount() const { return particles_.size(); }
  bool isEmitting() const { return !ended_; }
  void update(double dt) override;

 protected:
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  struct Particle {
    Weak<Sprite> sprite;
    double life = 0;
    Vec2 direction;
    Vec2 gravity;
    float speed = 0;
    float scale = 0;
    float opacity = 1;
    Vec2 stretch{1, 1};
  };

  void moveParticles(double dt);
  void emit();

  SparkParams params_;
  std::vector<Particle> particles_;
  double countdown_ = 0;
  double lifeLeft_;
  bool ended_ = false;
};

}  // namespace lumora
