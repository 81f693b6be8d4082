// The touches that no seat has taken: they press the farm's buttons and scroll it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/views/home/FarmPart.h"

namespace lumora {

/// The buttons are not widgets of their own, so that a drag which begins on one scrolls the farm all the same.
class FarmTouch : public FarmPart {
 public:
  explicit FarmTouch(HomeMainLayer& farm);

  /// Buttons are tried in this order. Only the first works during the tutorial.
  void addButton(std::string_view name, std::function<void()> action, std::string sound = "click");

  /// One touch is handled at a time, here or by a seat.
  bool getTouching() const { return touching_; }
  void setTouching(bool touching) { touching_ = touching; }
  void didStartDrag() { isDragging_ = true; }
  void onAfterTouchEnded();
  /// Opens the random event, but never under a moving finger.
  void triggerRandomEvent();

  /// For laying out paths: while on, every touch leaves its point in the farm's layout, and in the log.
  void setRecordMode(bool on) { recordMode_ = on; }
  void recordPos(Vec2 point);
  const std::vector<Vec2>& getRecordedPos() const { return recordedPos_; }

  void didMoveScene(float dy);
  void moveToTop() { scrollTo(0); }
  void moveToBottom() { scrollTo(maxOffset()); }

 private:
  struct FarmButton {
    Weak<Node> node;
    float scale;
    std::function<void()> action;
    std::string sound;
  };

  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded();
  const FarmButton* getClickNode(Vec2 point) const;
  const FarmButton* releaseButton();
  float maxOffset() const;
  void scrollTo(float offset);

  Weak<Node> pnlMain_;
  std::vector<FarmButton> buttons_;
  const FarmButton* touchedButton_ = nullptr;
  bool touching_ = false;
  bool isDragging_ = false;
  bool liaoshiTriggered_ = false;
  bool recordMode_ = false;
  std::vector<Vec2> recordedPos_;
};

}  // namespace lumora
