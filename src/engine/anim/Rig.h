// A cut-out puppet as its file describes it: bones, the pictures on them, and the clips that move them.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace lumora {

class ResourceReader;

/// What clips change about one bone.
struct BonePose {
  /// From the set-up position.
  float x = 0;
  float y = 0;
  float rotation = 0;
  float scaleX = 1;
  float scaleY = 1;
  float opacity = 1;
};

struct Clip {
  struct Key {
    float time;
    float value;
    /// Of the stretch that starts here.
    float (*ease)(float);
  };
  struct Curve {
    size_t bone;
    float BonePose::*property;
    /// At least one, in order of time.
    std::vector<Key> keys;

    float valueAt(float time) const;
  };
  struct Event {
    double time;
    std::string name;
  };

  void apply(double time, std::span<BonePose> pose) const;

  std::string name;
  /// Above 0.
  double duration;
  std::vector<Curve> curves;
  /// In order of time, none after the end.
  std::vector<Event> events;
};

struct Rig {
  struct Bone {
    std::string name;
    /// Earlier in the list; the root has none.
    std::optional<size_t> parent;
    Vec2 position;
    float opacity;
  };
  struct Slot {
    size_t bone;
    ImagePtr image;
    /// The picture's bottom left corner from the bone's pivot.
    Vec2 origin;
    Blend blend;
  };

  explicit Rig(const ResourceReader& file);

  /// Null when there is none of that name.
  const Clip* clip(std::string_view name) const;

  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Slot> slots;
  std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace lumora
