/*
 * Reads a particle file into checked emitters and works out how many particles an emitter owes at
 * a given age. Each JSON member is matched by name to a field, whose C++ type picks the Value
 * overload that converts it. Fields that the file leaves out keep the defaults of the struct. The
 * checks at the end of readEmitter() uphold what the simulation and drawing code relies on without
 * testing again.
 */
#include "engine/anim/ParticleEffect.h"

#include <algorithm>

#include "engine/render/ResourceCache.h"
#include "engine/render/ResourceReader.h"

namespace lumora {
namespace {

/// Reads one value of an emitter into a member of whatever type.
struct Value {
  const ResourceReader& file;
  const std::string& key;
  const Json& json;

  void into(float& number) const { number = file.number(json, key); }
  void into(bool& flag) const {
    file.require(json.isBool(), key);
    flag = *json.boolean();
  }
  void into(Vec2& point) const {
    const auto [x, y] = file.numbers<2>(json, key);
    point = {x, y};
  }
  // A lone number serves as both ends: 5 reads as [5, 5].
  void into(ParticleEmitter::Range& range) const {
    const auto [low, high] = file.numbers<2>(json.isArray() ? json : Json::Array{json, json}, key);
    range = {low, high};
  }
  void into(Color& color) const {
    const auto parsed = Color::parse(file.text(json, key));
    file.require(parsed.has_value(), key);
    color = *parsed;
  }
  void into(ImagePtr& image) const {
    image = ResourceCache::current().image(file.text(json, key));
    file.require(image != nullptr, key);
  }
  template <class T>
  void into(std::vector<T>& list) const {
    // The field may hold a default, such as the one white tint, which the file's list replaces
    // rather than extends.
    list.clear();
    for (const Json& element : json.isArray() ? json.elements() : Json::Array{json}) {
      Value{file, key, element}.into(list.emplace_back());
    }
    file.require(!list.empty(), key);
  }
};

ParticleEmitter readEmitter(const ResourceReader& file, const Json& json) {
  ParticleEmitter emitter;
  for (const auto& member : json.members()) {
    const Value value{file, member.first, member.second};
    const auto field = [&](std::string_view name, auto& target) {
      if (name == value.key) value.into(target);
      return name == value.key;
    };
    // The chain stops at the first name that matches; a key that matches none, such as a misspelt
    // one, is refused.
    const bool known =
        field("image", emitter.images) || field("additive", emitter.additive) || field("delay", emitter.delay) ||
        field("burst", emitter.burst) || field("rate", emitter.rate) || field("duration", emitter.duration) ||
        field("life", emitter.life) || field("offset", emitter.offset) || field("area", emitter.area) ||
        field("angle", emitter.angle) || field("radius", emitter.radius) || field("speed", emitter.speed) ||
        field("gravity", emitter.gravity) || field("drag", emitter.drag) || field("size", emitter.size) ||
        field("scales", emitter.scales) || field("rotation", emitter.rotation) || field("spin", emitter.spin) ||
        field("aligned", emitter.aligned) || field("colors", emitter.colors) || field("tints", emitter.tints);
    file.require(known, value.key);
  }
  file.require(!emitter.images.empty(), "image");
  // Drawing divides a particle's age by its life, so no drawn life may be 0.
  file.require(emitter.life.low > 0 && emitter.life.high > 0, "life");
  // A negative drag would make particles gain speed each frame.
  file.require(emitter.drag >= 0, "drag");
  return emitter;
}

}  // namespace

// With delay 1, burst 5, rate 10 and duration 2, it gives 0 before age 1, 20 at age 2.5 and 25
// from age 3 on. A negative duration never stops the count.
int64_t ParticleEmitter::bornBy(double age) const {
  if (age < delay) return 0;
  const double emitting = duration < 0 ? age - delay : std::min<double>(age - delay, duration);
  return static_cast<int64_t>(burst + rate * emitting);
}

ParticleEffect::ParticleEffect(const ResourceReader& file) {
  // A file without a list of emitters is itself the one emitter.
  if (!file.root().contains("emitters")) emitters.push_back(readEmitter(file, file.root()));
  for (const Json& json : file["emitters"].elements()) emitters.push_back(readEmitter(file, json));
  file.require(!emitters.empty(), "emitters");
}

}  // namespace lumora
