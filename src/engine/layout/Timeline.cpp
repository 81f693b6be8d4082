#include "engine/layout/Timeline.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/action/Ease.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/Layouts.h"
#include "engine/render/Sprite.h"

namespace lumora {

struct TimelineData {
  struct Track {
    /// "." is the node that the timeline runs on.
    std::string node;
    std::function<void(Node&, float frame)> apply;
  };
  struct NamedFrame {
    int frame;
    std::string name;
  };

  int frames = 0;
  std::vector<Track> tracks;
  /// In the order of their frames.
  std::vector<NamedFrame> events;
};

namespace {

constexpr double kFrameSlack = kTimeSlack * Timeline::kFramesPerSecond;

float lerp(float from, float to, float t) { return std::lerp(from, to, t); }

template <class T>
struct Key {
  float frame;
  T value;
  /// Of the stretch that starts at this key.
  Ease ease;
};

template <class T>
std::vector<Key<T>> readKeys(const Json& json) {
  std::vector<Key<T>> keys;
  for (const Json& key : json.elements()) {
    const auto ease = key.at(2).isNull() ? Ease::kLinear : easeByName(readValue<std::string>(key.at(2)));
    if (!ease) throw LayoutError(key.at(2).dump() + " is not an ease");
    keys.push_back({readValue<float>(key.at(0)), readValue<T>(key.at(1)), *ease});
  }
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key<T>::frame)) {
    throw LayoutError(json.dump() + " is not a list of keys in order");
  }
  return keys;
}

/// Texts and flags hold until the next key; everything else is interpolated.
template <class T, class Set>
auto track(const Json& json, Set set) {
  return [keys = readKeys<T>(json), set](Node& node, float frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key<T>::frame);
    const Key<T>& key = next == keys.begin() ? *next : *(next - 1);
    if constexpr (!std::same_as<T, bool> && !std::same_as<T, std::string>) {
      if (next != keys.begin() && next != keys.end()) {
        return set(node,
                   lerp(key.value, next->value, applyEase(key.ease, (frame - key.frame) / (next->frame - key.frame))));
      }
    }
    set(node, key.value);
  };
}

void showImage(Node& node, const std::string& image) {
  auto* sprite = dynamic_cast<Sprite*>(&node);
  if (sprite && sprite->source() != image) sprite->setImage(image);
}

std::function<void(Node&, float)> readTrack(std::string_view property, const Json& keys) {
  if (property == "pos") return track<Vec2>(keys, [](Node& node, Vec2 v) { node.setPosition(v); });
  if (property == "x") return track<float>(keys, [](Node& node, float v) { node.setPositionX(v); });
  if (property == "y") return track<float>(keys, [](Node& node, float v) { node.setPositionY(v); });
  if (property == "scale") return track<Vec2>(keys, [](Node& node, Vec2 v) { node.setScale(v); });
  if (property == "rotation") return track<float>(keys, [](Node& node, float v) { node.setRotation(v); });
  if (property == "opacity")
    return track<float>(keys, [](Node& node, float v) { node.setOpacity(static_cast<int>(v)); });
  if (property == "tint") return track<Color>(keys, [](Node& node, Color v) { node.setColor(v); });
  if (property == "visible") return track<bool>(keys, [](Node& node, bool v) { node.setVisible(v); });
  if (property == "image") return track<std::string>(keys, showImage);
  throw LayoutError("a timeline cannot animate " + std::string(property));
}

}  // namespace

std::shared_ptr<const TimelineData> readTimeline(const Json& json) {
  if (!json.isObject()) throw LayoutError("there is no timeline");
  auto data = std::make_shared<TimelineData>();
  data->frames = readValue<int>(json["frames"]);
  if (data->frames < 1) throw LayoutError("a timeline needs at least one frame");

  for (const auto& [node, properties] : json["tracks"].members()) {
    for (const auto& [property, keys] : properties.members()) data->tracks.push_back({node, readTrack(property, keys)});
  }
  for (const auto& [name, frame] : json["events"].members()) {
    data->events.push_back({readValue<int>(frame), name});
    if (data->events.back().frame > data->frames) throw LayoutError("the event " + name + " lies after the last frame");
  }
  std::ranges::stable_sort(data->events, {}, &TimelineData::NamedFrame::frame);
  return data;
}

Weak<Timeline> playTimeline(Node& node, std::string_view name, Timeline::Range range) {
  return Timeline::play(node, Layouts::current().timeline(name), range);
}

Weak<Timeline> Timeline::play(Node& node, std::shared_ptr<const TimelineData> data, Range range) {
  std::unique_ptr<Timeline> timeline(new Timeline(node, std::move(data), range));
  Weak<Timeline> handle = timeline.get();
  timeline->pose();
  node.runAction(std::move(timeline));
  return handle;
}

Timeline::Timeline(Node& node, std::shared_ptr<const TimelineData> data, Range range)
    : data_(std::move(data)),
      first_(std::clamp(range.from, 0, data_->frames)),
      last_(std::clamp<double>(range.to.value_or(data_->frames), first_, data_->frames)),
      loops_(range.loop) {
  for (const auto& track : data_->tracks) {
    targets_.emplace_back(track.node == "." ? &node : node.findViewByName(track.node));
  }
  rewind();
}

void Timeline::rewind() {
  frame_ = first_;
  nextEvent_ = std::ranges::count_if(data_->events, [this](const auto& event) { return event.frame < first_; });
}

void Timeline::pose() const {
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (Node* target = targets_[i].get()) data_->tracks[i].apply(*target, static_cast<float>(frame_ + kFrameSlack));
  }
}

void Timeline::announceEvents() {
  const auto& events = data_->events;
  while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame_ + kFrameSlack && !isStopped()) {
    const std::string& name = events[nextEvent_++].name;
    if (const auto callback = onEvent_) callback(name);
  }
}

bool Timeline::advance(ActionStep& step) {
  const double rate = kFramesPerSecond * timeScale_;
  if (rate <= 0) return false;
  while (true) {
    const double spent = std::clamp((last_ - frame_) / rate, 0.0, step.time);
    step.time -= spent;
    frame_ += spent * rate;
    pose();
    announceEvents();
    if (isStopped() || frame_ < last_ - kFrameSlack) return false;
    if (!loops_) break;
    if (first_ == last_) return false;
    rewind();
  }
  if (const auto callback = onEnd_) callback();
  return true;
}

}  // namespace lumora
