// A node that plays a particle file.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace lumora {

/// It starts at once, at the node's origin, and its particles move with the node.
class ParticleSystem : public Node {
 public:
  /// A missing or malformed file is reported and gives a system that has finished.
  explicit ParticleSystem(std::string_view file);

  /// On at first: the node removes itself when it has finished.
  void setAutoRemove(bool autoRemove) { autoRemove_ = autoRemove; }
  /// Makes no more particles; those in the air live on.
  void stop() { stopped_ = true; }
  /// Begins again from nothing.
  void restart();

  size_t particleCount() const;
  bool isFinished() const;

 protected:
  void update(double dt) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Particle {
    const Image* image;
    Vec2 position;
    Vec2 velocity;
    float scale;
    float rotation;
    float spin;
    Color tint;
    float life;
    float age = 0;
  };
  /// The particles of one emitter.
  struct Swarm {
    const ParticleEmitter* emitter;
    std::vector<Particle> particles;
    int64_t born = 0;
  };

  Particle spawn(const ParticleEmitter& emitter);
  void advance(Swarm& swarm, float dt);

  std::shared_ptr<const ParticleEffect> effect_;
  /// Seeded from the run's, so that retouching an effect does not change the game's luck.
  Random random_;
  std::vector<Swarm> swarms_;
  double age_ = 0;
  bool stopped_ = false;
  bool autoRemove_ = true;
};

}  // namespace lumora
