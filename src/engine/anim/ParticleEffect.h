// A particle file, as docs/particles.md describes it.
#pragma once

#include <vector>

#include "base/Random.h"
#include "engine/render/Image.h"

namespace lumora {

class ResourceReader;

struct ParticleEmitter {
  struct Range {
    float low = 0;
    float high = 0;

    float draw(Random& random) const { return static_cast<float>(random.real(low, high)); }
  };

  /// How many particles have been born when the system is that old.
  int64_t bornBy(double age) const;
  bool hasEndedBy(double age) const { return duration >= 0 && age >= delay + duration; }

  std::vector<ImagePtr> images;
  bool additive = false;
  float delay = 0;
  float burst = 0;
  float rate = 0;
  float duration = 0;
  Range life{1, 1};
  Vec2 offset;
  Vec2 area;
  Range angle{0, 360};
  Range radius;
  Range speed;
  Vec2 gravity;
  float drag = 0;
  /// 0: the picture's.
  Range size;
  std::vector<float> scales{1};
  Range rotation;
  Range spin;
  bool aligned = false;
  std::vector<Color> colors{kWhite};
  std::vector<Color> tints{kWhite};
};

struct ParticleEffect {
  explicit ParticleEffect(const ResourceReader& file);

  std::vector<ParticleEmitter> emitters;
};

}  // namespace lumora
