// Key-frame animation of the named nodes of a layout.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"

namespace lumora {

class Json;
struct TimelineData;

/// An action, so it stops with its node's actions. It may run on any node that has the tracks' nodes below it.
class Timeline final : public Action {
 public:
  static constexpr double kFramesPerSecond = 60;

  struct Range {
    int from = 0;
    /// Absent: to the last frame.
    std::optional<int> to;
    bool loop = false;
  };

  /// Poses the nodes at the first frame at once and starts playing. The handle is good until the timeline ends.
  static Weak<Timeline> play(Node& node, std::shared_ptr<const TimelineData> data, Range range);

  /// Hears each named frame that is reached, the first one included.
  void setEventCallback(std::function<void(std::string_view event)> callback) { onEvent_ = std::move(callback); }
  /// Called when the last frame is reached, unless the timeline loops.
  void setEndCallback(std::function<void()> callback) { onEnd_ = std::move(callback); }
  void setTimeScale(double scale) { timeScale_ = scale; }

  bool advance(ActionStep& step) override;

 private:
  Timeline(Node& node, std::shared_ptr<const TimelineData> data, Range range);

  void pose() const;
  void announceEvents();
  void rewind();

  std::shared_ptr<const TimelineData> data_;
  /// One for each track.
  std::vector<Weak<Node>> targets_;
  double first_;
  double last_;
  bool loops_;
  double frame_ = 0;
  size_t nextEvent_ = 0;
  double timeScale_ = 1;
  std::function<void(std::string_view)> onEvent_;
  std::function<void()> onEnd_;
};

/// Plays the timeline of the layout of that name.
Weak<Timeline> playTimeline(Node& node, std::string_view name, Timeline::Range range = {});

/// Throws a LayoutError.
std::shared_ptr<const TimelineData> readTimeline(const Json& json);

}  // namespace lumora
