// A character on the farm that opens a small event when it is tapped.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/uikit/ViewBase.h"

namespace lumora {

class Skeleton;
class ZyButton;

/// Its origin is at its feet. It lets its touches through, so that the farm scrolls under it too.
class EventEntry : public NodeBase {
 public:
  struct Look {
    std::string_view name;
    std::string_view rig;
    float scale = 1;
    /// Of the area that takes the tap.
    Size size;
    /// With these two clips it rises out of the ground, and sinks back.
    std::string_view appear;
    std::string_view vanish;
    std::string_view sound;
    std::string_view idle = "idle";
    /// Played after every two to five rounds of the idle clip.
    std::string_view fidget;
  };

  EventEntry(const Look& look, std::function<void()> onClicked) : look_(look), onClicked_(std::move(onClicked)) {}

  /// "spines/<rig>.json".
  static std::string rigFile(const Look& look);

  /// Does nothing while it is out.
  void appear();
  void vanish();
  bool isOut() const;
  void setRedPoint(bool shown);

 protected:
  void init() override;

 private:
  void didFinishClip(std::string_view clip);

  Look look_;
  std::function<void()> onClicked_;
  Weak<ZyButton> button_;
  Weak<Skeleton> skeleton_;
  Weak<Node> redPoint_;
  int roundsToFidget_ = 0;
};

}  // namespace lumora
