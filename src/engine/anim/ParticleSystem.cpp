/*
 * Simulates the particles of an effect and draws them, with one swarm for each emitter. update()
 * adds to the common age, moves the living particles, drops the expired ones and then spawns what
 * the emitter owes by that age. draw() changes nothing and derives scale, color and heading from
 * each particle's state. Swarms and particles hold plain pointers into the effect, which effect_
 * keeps alive.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <numbers>

#include "base/Runtime.h"
#include "engine/render/ResourceCache.h"

namespace lumora {
namespace {

constexpr float kMaxParticlesPerEmitter = 2000;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

/// The most that can be in the air at once, with one to spare for rounding.
size_t capacityOf(const ParticleEmitter& emitter) {
  // Burst 10, rate 50 and life 1 to 2 give 10 + 100 + 1 = 111.
  const float steady = emitter.rate * std::max(emitter.life.low, emitter.life.high);
  // The clamp comes before the cast, since converting a negative or too large float to size_t is
  // undefined.
  return static_cast<size_t>(std::clamp(emitter.burst + steady + 1, 0.f, kMaxParticlesPerEmitter));
}

// Spreads the curve's values evenly over a life. For {1, 3, 2} at share 0.75 the place is 1.5,
// halfway from 3 to 2, so 2.5. The curve must not be empty; with one value, or at share 1, the
// min() keeps the second index inside.
template <class T>
T along(const std::vector<T>& curve, float share) {
  using std::lerp;
  const float place = share * static_cast<float>(curve.size() - 1);
  const auto index = static_cast<size_t>(place);
  return lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

// Takes just one number from the runtime's generator, however many particles follow.
ParticleSystem::ParticleSystem(std::string_view file)
    : effect_(ResourceCache::current().load<ParticleEffect>("particles", file)), random_(runtime().random.next()) {
  restart();
  setUpdating(true);
}

void ParticleSystem::restart() {
  age_ = 0;
  stopped_ = false;
  swarms_.clear();
  // No swarms means that isFinished() holds at once, so the first update removes the node if
  // auto-remove is on.
  if (!effect_) return;
  for (const ParticleEmitter& emitter : effect_->emitters) {
    swarms_.push_back({&emitter});
    swarms_.back().particles.reserve(capacityOf(emitter));
  }
}

size_t ParticleSystem::particleCount() const {
  size_t count = 0;
  for (const Swarm& swarm : swarms_) count += swarm.particles.size();
  return count;
}

bool ParticleSystem::isFinished() const {
  return std::ranges::all_of(swarms_, [&](const Swarm& swarm) {
    // Age alone is not enough: a pure burst with duration 0 has ended at age 0, before the first
    // update has spawned any of it.
    const bool spent = swarm.emitter->hasEndedBy(age_) && swarm.born >= swarm.emitter->bornBy(age_);
    return swarm.particles.empty() && (stopped_ || spent);
  });
}

void ParticleSystem::update(double dt) {
  age_ += dt;
  for (Swarm& swarm : swarms_) advance(swarm, static_cast<float>(dt));
  // Stays last, as the node may not outlive its removal.
  if (autoRemove_ && isFinished()) removeFromParent();
}

void ParticleSystem::advance(Swarm& swarm, float dt) {
  const ParticleEmitter& emitter = *swarm.emitter;
  // The exponential makes the loss independent of the frame rate: two half steps multiply to the
  // same factor as a whole one.
  const float speedKept = std::exp(-emitter.drag * dt);
  for (Particle& particle : swarm.particles) {
    particle.age += dt;
    particle.velocity = (particle.velocity + emitter.gravity * dt) * speedKept;
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  // Goes before spawning, so that the places freed here can be filled in the same frame.
  std::erase_if(swarm.particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (stopped_) return;
  const int64_t due = emitter.bornBy(age_);
  for (; swarm.born < due && swarm.particles.size() < capacityOf(emitter); ++swarm.born) {
    swarm.particles.push_back(spawn(emitter));
  }
  // Particles that found no room are written off. If they stayed owed, they would pour out later
  // as places came free, and isFinished() would wait for them.
  swarm.born = due;
}

ParticleSystem::Particle ParticleSystem::spawn(const ParticleEmitter& emitter) {
  const Image& image = *random_.pick(emitter.images);
  // Angles in the file turn the opposite way to those of Transform, hence the minus, as for the
  // heading in draw().
  const Vec2 direction = Transform::of({}, -emitter.angle.draw(random_)).apply(Vec2{1, 0});
  const Vec2 inArea{emitter.area.x * random_.real(-0.5, 0.5), emitter.area.y * random_.real(-0.5, 0.5)};
  // A width of 32 for a picture 64 wide gives scale 0.5, and the height follows.
  const float width = emitter.size.draw(random_);
  // The initializers run in order, so moving one changes what a given seed produces.
  return {.image = &image,
          .position = emitter.offset + inArea + direction * emitter.radius.draw(random_),
          .velocity = direction * emitter.speed.draw(random_),
          .scale = width > 0 ? width / image.size.width : 1,
          .rotation = emitter.rotation.draw(random_),
          .spin = emitter.spin.draw(random_),
          .tint = random_.pick(emitter.tints),
          .life = emitter.life.draw(random_)};
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  for (const Swarm& swarm : swarms_) {
    const ParticleEmitter& emitter = *swarm.emitter;
    for (const Particle& particle : swarm.particles) {
      const float share = particle.age / particle.life;
      const float scale = particle.scale * along(emitter.scales, share);
      // Taken from the present velocity, so an aligned particle keeps turning as gravity bends its
      // path.
      const float heading =
          emitter.aligned ? std::atan2(particle.velocity.y, particle.velocity.x) * kDegreesPerRadian : 0;
      const Image& image = *particle.image;
      // The painted part is placed relative to the centre of the full picture, which is the point
      // that it turns and scales about.
      renderer.drawRect(*image.texture,
                        state.transform * Transform::of(particle.position, particle.rotation - heading, {scale, scale}),
                        {image.painted.origin() - image.size.center(), image.painted.size()}, image.uv,
                        {along(emitter.colors, share) * particle.tint * state.color, state.gray,
                         emitter.additive ? Blend::kAdditive : Blend::kNormal});
    }
  }
}

}  // namespace lumora
