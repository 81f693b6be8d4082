/*
 * Loads a rig and evaluates its clips. Bones are read first, because slots and curves refer to
 * them by an index that is checked against their number. Names of properties and eases are turned
 * into member and function pointers while loading, so that playing a clip looks up no strings.
 * Clip::apply() then writes the value of each curve into a pose that the caller supplies, with one
 * entry for each bone.
 */
#include "engine/anim/Rig.h"

#include <algorithm>

#include "engine/render/ResourceReader.h"
#include "engine/render/Sheet.h"

namespace lumora {
namespace {

// A still clip may give no duration, but looping it must take time.
constexpr double kShortestClip = 1.0 / 60;

// An entry here is all that a curve needs to drive a field of BonePose.
constexpr std::pair<std::string_view, float BonePose::*> kProperties[] = {
    {"x", &BonePose::x},           {"y", &BonePose::y},           {"rotation", &BonePose::rotation},
    {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY}, {"opacity", &BonePose::opacity},
};

// Each maps the share of the way to the next key, from 0 to 1, onto the share of the change in
// value. "step" stays at 0 and so holds the value until the next key; "inOut" turns 0.25 into
// about 0.16.
constexpr std::pair<std::string_view, float (*)(float)> kEases[] = {
    {"linear", [](float t) { return t; }},
    {"step", [](float) { return 0.f; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
};

// Serves both tables; the entry may be read only after the check, as an unknown name leaves the
// search at the end.
auto named(const ResourceReader& file, const auto& table, const std::string& name) {
  const auto found = std::ranges::find_if(table, [&](const auto& entry) { return entry.first == name; });
  file.require(found != std::end(table), name);
  return found->second;
}

Vec2 readPoint(const ResourceReader& file, const Json& json) {
  return {file.numberOr(json["x"], "x", 0), file.numberOr(json["y"], "y", 0)};
}

Clip::Curve readCurve(const ResourceReader& file, const Json& json, size_t boneCount) {
  Clip::Curve curve{file.index(json["bone"], "bone", boneCount),
                    named(file, kProperties, file.text(json["property"], "property"))};
  // A key is an array of time, value and an optional ease, which is linear if left out.
  for (const Json& key : json["keys"].elements()) {
    curve.keys.push_back({file.number(key.at(0), "keys"), file.number(key.at(1), "keys"),
                          named(file, kEases, key.at(2).string().value_or("linear"))});
  }
  // valueAt() does a binary search and needs at least one key. Two keys may share a time, which
  // makes the value jump there to that of the later one.
  file.require(!curve.keys.empty() && std::ranges::is_sorted(curve.keys, {}, &Clip::Key::time), "keys");
  return curve;
}

Clip readClip(const ResourceReader& file, const std::string& name, const Json& json, size_t boneCount) {
  // In full precision: 0.4f lies a little after the frame that 0.4 s ends on.
  const auto seconds = [&](const Json& value) {
    file.require(file.number(value, name + ": time") >= 0, name + ": time");
    return *value.number();
  };
  Clip clip{name, std::max(seconds(json["duration"]), kShortestClip)};
  for (const Json& track : json["tracks"].elements()) clip.curves.push_back(readCurve(file, track, boneCount));
  for (const Json& event : json["events"].elements()) {
    // An event after the end would never be reached, so it moves to the end: 1.2 in a clip of 1
    // second becomes 1.
    clip.events.push_back(
        {std::min(seconds(event["time"]), clip.duration), file.text(event["name"], name + ": event")});
  }
  // Stable, so that events at the same time fire in the order of the file.
  std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
  return clip;
}

}  // namespace

// Before the first key and after the last, the nearest value holds. Between linear keys of 10 at
// time 0 and 30 at time 2, time 0.5 gives 15.
float Clip::Curve::valueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& key = *(next - 1);
  if (next == keys.end()) return key.value;
  // The divisor is above 0 even where keys share a time, as the next key lies strictly after
  // `time` and this one does not.
  return std::lerp(key.value, next->value, key.ease((time - key.time) / (next->time - key.time)));
}

// Overwrites instead of adding, and leaves fields without a curve alone. This is what lets one
// clip be laid over another.
void Clip::apply(double time, std::span<BonePose> pose) const {
  for (const Curve& curve : curves) pose[curve.bone].*curve.property = curve.valueAt(static_cast<float>(time));
}

Rig::Rig(const ResourceReader& file) {
  const Sheet sheet(file);
  for (const Json& bone : file["bones"].elements()) {
    // Any other parent is checked against the bones read so far. It therefore comes before its
    // child, which rules out cycles and lets a skeleton place the bones in one pass.
    const bool isRoot = bone["parent"].integer() == -1;
    bones.push_back({bone["name"].string().value_or(""),
                     isRoot ? std::nullopt : std::optional(file.index(bone["parent"], "parent", bones.size())),
                     readPoint(file, bone), file.numberOr(bone["opacity"], "opacity", 1)});
  }
  file.require(!bones.empty(), "bones");
  for (const Json& slot : file["slots"].elements()) {
    const ImagePtr image = sheet.frame(file.text(slot["frame"], "frame"));
    file.require(image != nullptr, "frame");
    // A picture of 40 by 20 at (10, 0) gets its corner at (-10, -10).
    slots.push_back({file.index(slot["bone"], "bone", bones.size()), image,
                     readPoint(file, slot) - image->size.center(),
                     slot["additive"].boolean().value_or(false) ? Blend::kAdditive : Blend::kNormal});
  }
  for (const auto& [name, json] : file["clips"].members())
    clips.emplace(name, readClip(file, name, json, bones.size()));
}

// The pointer stays good for as long as the rig does; skeletons keep it in their tracks.
const Clip* Rig::clip(std::string_view name) const {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : &found->second;
}

}  // namespace lumora
