#include "assets/Clips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "assets/Disk.h"

namespace lumora::assets {
namespace {

using Json = nlohmann::json;

constexpr int kMaxInheritance = 8;
constexpr int kKeysPerWave = 16;

Json loadClips(const std::filesystem::path& folder, const std::string& name, int depth) {
  const std::filesystem::path file = folder / (name + ".json");
  return within(file.string(), [&] {
    if (depth > kMaxInheritance) throw ArtError("extends itself");
    Json own = Json::parse(readBytes(file), nullptr, true, /*ignore_comments=*/true);
    if (!own.contains("extends")) return own;
    Json clips = loadClips(folder, own["extends"], depth + 1);
    own.erase("extends");
    clips.merge_patch(own);
    return clips;
  });
}

/// The clip with everything that it takes from the clips named in its "like".
Json flatten(const Json& clips, const std::string& name, int depth) {
  if (!clips.contains(name)) throw ArtError("unknown clip " + name);
  if (depth > kMaxInheritance) throw ArtError("is like itself");
  Json clip = Json::object();
  for (const std::string& base : splitList(clips[name].value("like", ""), ' ')) {
    clip.update(flatten(clips, base, depth + 1));
  }
  clip.update(clips[name]);
  clip.erase("like");
  return clip;
}

Json key(double time, double value, const std::string& ease) {
  return {std::round(time * 1000) / 1000, std::round(value * 1000) / 1000, ease};
}

/// "amplitude [cycles [lag [centre]]]", the lag in cycles.
Json waveKeys(const std::string& text, double duration, double rest) {
  const auto n = parseNumbers(text, 1, 4);
  const double cycles = n.size() > 1 ? n[1] : 1, lag = n.size() > 2 ? n[2] : 0, centre = n.size() > 3 ? n[3] : rest;
  const int count = std::max(1, static_cast<int>(std::ceil(cycles * kKeysPerWave)));
  Json keys = Json::array();
  for (int i = 0; i <= count; ++i) {
    const double share = static_cast<double>(i) / count;
    const double swing = std::sin(2 * std::numbers::pi * (share * cycles - lag));
    keys.push_back(key(share * duration, centre + n[0] * swing, "linear"));
  }
  return keys;
}

Json parseKeys(const std::string& text, double duration, double rest) {
  static const std::set<std::string> kEases{"linear", "step", "in", "out", "inOut"};
  constexpr std::string_view kWave = "wave ";
  if (text.starts_with(kWave)) return waveKeys(text.substr(kWave.size()), duration, rest);
  Json keys = Json::array();
  double previous = 0;
  for (std::string entry : splitList(text, ',')) {
    std::string ease = "inOut";
    if (const std::string last = splitList(entry, ' ').back(); kEases.contains(last)) {
      ease = last;
      entry.resize(entry.size() - last.size());
    }
    const auto n = parseNumbers(entry, 2, 2);
    if (n[0] < previous || n[0] > duration) throw ArtError("key times must rise from 0 to the duration");
    previous = n[0];
    keys.push_back(key(n[0], n[1], ease));
  }
  if (keys.empty()) throw ArtError("has no keys");
  return keys;
}

void addTracks(const std::string& target, const std::string& text, const std::vector<Bone>& bones, Json& clip) {
  static const std::map<std::string, std::vector<std::string>> kProperties{
      {"x", {"x"}},           {"y", {"y"}},           {"rotate", {"rotation"}}, {"scale", {"scaleX", "scaleY"}},
      {"scaleX", {"scaleX"}}, {"scaleY", {"scaleY"}}, {"opacity", {"opacity"}}};
  const auto words = splitList(target, '.');
  if (words.size() != 2 || !kProperties.contains(words[1])) throw ArtError("should be bone.property");
  const double rest = words[1].starts_with("scale") || words[1] == "opacity" ? 1 : 0;
  const Json keys = parseKeys(text, clip["duration"], rest);
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name != words[0]) continue;
    for (const std::string& property : kProperties.at(words[1])) {
      clip["tracks"].push_back({{"bone", i}, {"property", property}, {"keys", keys}});
    }
  }
}

Json compileClip(const Json& source, const std::vector<Bone>& bones) {
  const double duration = source.value("duration", 0.0);
  if (duration <= 0) throw ArtError("needs a duration");
  Json clip{{"duration", duration}, {"events", Json::array()}, {"tracks", Json::array()}};
  for (const std::string& entry : splitList(source.value("events", ""), ',')) {
    const auto words = splitList(entry, ' ');
    if (words.size() != 2) throw ArtError("an event should be \"time name\"");
    const double time = parseNumbers(words[0], 1, 1)[0];
    if (time < 0 || time > duration) throw ArtError("event " + words[1] + " lies outside the clip");
    clip["events"].push_back({{"time", time}, {"name", words[1]}});
  }
  for (const auto& track : source.items()) {
    if (track.key() == "duration" || track.key() == "events") continue;
    within(track.key(), [&] { addTracks(track.key(), track.value(), bones, clip); });
  }
  return clip;
}

}  // namespace

Json compileClips(const std::filesystem::path& folder, const std::string& name, const std::vector<Bone>& bones) {
  const Json sources = loadClips(folder, name, 0);
  Json clips = Json::object();
  for (const auto& source : sources.items()) {
    if (source.key().starts_with('_')) continue;
    clips[source.key()] =
        within(name + ".json: " + source.key(), [&] { return compileClip(flatten(sources, source.key(), 0), bones); });
  }
  return clips;
}

}  // namespace lumora::assets
