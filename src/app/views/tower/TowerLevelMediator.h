// Drives the island of one level of the trial tower.
#pragma once

#include <functional>

#include "app/models/pet/battle/Tower.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

class ZyButton;

class TowerLevelMediator : public Mediator {
 public:
  enum class State { kLocked = 0, kCurrent = 1, kPassed = 2 };

  TowerLevelMediator(Node& node, std::function<void()> tapped);

  void resetData(const TowerFloorData& floor, int passedId);
  const std::optional<TowerFloorData>& getFloor() const { return floor_; }
  State getState() const { return state_; }
  /// Fades in or out. Only a level in view can be tapped.
  void setInView(bool inView);

 private:
  void showFigure();
  void showMarker() const;

  std::optional<TowerFloorData> floor_;
  State state_ = State::kLocked;
  std::optional<bool> inView_;
  Weak<ZyButton> tapArea_;
  Vec2 markerPlace_;
};

}  // namespace lumora
