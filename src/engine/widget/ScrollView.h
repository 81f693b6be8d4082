// A window on content that is dragged along one axis, coasts, and bounces at its ends.
#pragma once

#include <functional>

#include "engine/widget/Panel.h"

namespace lumora {

/// Add the content to container(). A drag that starts on a button inside scrolls too, and cancels the press. The
/// mouse wheel scrolls it where nothing above it would take a touch.
class ScrollView : public Panel {
 public:
  enum class Direction { kVertical, kHorizontal };

  explicit ScrollView(Size size = {}, Direction direction = Direction::kVertical);

  Node& container() const { return *container_; }
  /// The content keeps its distance from the top left; content smaller than the view stays there.
  void setInnerSize(Size size);
  Size innerSize() const { return container_->contentSize(); }

  void setDirection(Direction direction) { direction_ = direction; }
  Direction direction() const { return direction_; }
  void setBounceEnabled(bool bounces) { bounces_ = bounces; }
  /// Off: the content moves only by setContentOffset().
  void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  void setScrollCallback(std::function<void()> callback) { scrolled_ = std::move(callback); }

  /// The container's position: y runs from view height - inner height (showing the top) to 0, x from 0 downwards.
  Vec2 contentOffset() const { return container_->position(); }
  /// Limited to the range that can be scrolled to.
  void setContentOffset(Vec2 offset, bool animated = false);
  /// To the top, or the left.
  void jumpToStart();

 protected:
  void init() override;
  void onContentSizeChanged() override;
  void update(double dt) override;

  virtual void onScrolled() {}
  /// A touch that never became a drag, in the container's space.
  virtual void onTapped(Vec2 /*point*/) {}

 private:
  enum class Motion { kStill, kHeld, kDragged, kCoasting, kGliding };

  Vec2 alongAxis(Vec2 vector) const;
  Vec2 clampOffset(Vec2 offset) const;
  void moveContent(Vec2 offset);
  void setMotion(Motion motion);
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchFinished(const Touch& touch, bool released);
  /// As a drag of that length, without coasting or going past the ends.
  bool wheeled(Vec2 location, Vec2 shift);
  void coast(float dt);
  void glide(float dt);

  Weak<Node> container_;
  Size initialSize_;
  Direction direction_;
  Motion motion_ = Motion::kStill;
  Vec2 velocity_;
  Vec2 draggedThisFrame_;
  Vec2 glideTarget_;
  bool bounces_ = true;
  bool scrollEnabled_ = true;
  std::function<void()> scrolled_;
};

}  // namespace lumora
