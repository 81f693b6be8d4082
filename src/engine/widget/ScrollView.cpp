#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Stage.h"

namespace lumora {
namespace {

constexpr float kDragThreshold = 12;
/// The share of a drag that moves content which is already past its end.
constexpr float kOverscrollGive = 0.4f;
/// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kOverscrollFriction = 30;
constexpr float kGlideRate = 14;
constexpr float kRestingSpeed = 20;

}  // namespace

ScrollView::ScrollView(Size size, Direction direction) : initialSize_(size), direction_(direction) {}

void ScrollView::init() {
  Panel::init();
  setClipping(true);
  container_ = add<Node>();
  container_->setName("container");
  container_->setAnchoring({.position = {0, 1}});
  setContentSize(initialSize_);
  setInnerSize(initialSize_);
  addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                    .moved = [this](const Touch& touch) { touchMoved(touch); },
                    .ended = [this](const Touch& touch) { touchFinished(touch, true); },
                    .cancelled = [this](const Touch& touch) { touchFinished(touch, false); },
                    .wheeled = [this](Vec2 location, Vec2 shift) { return wheeled(location, shift); },
                    .watchesDescendants = true});
}

void ScrollView::onContentSizeChanged() {
  Panel::onContentSizeChanged();
  moveContent(clampOffset(contentOffset()));
}

void ScrollView::setInnerSize(Size size) {
  const Vec2 shift(0, innerSize().height - size.height);
  container_->setContentSize(size);
  glideTarget_ = clampOffset(glideTarget_ + shift);
  moveContent(clampOffset(contentOffset() + shift));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  glideTarget_ = clampOffset(offset);
  setMotion(animated ? Motion::kGliding : Motion::kStill);
  if (!animated) moveContent(glideTarget_);
}

void ScrollView::jumpToStart() { setContentOffset({0, contentSize().height - innerSize().height}); }

Vec2 ScrollView::alongAxis(Vec2 vector) const {
  return direction_ == Direction::kVertical ? Vec2(0, vector.y) : Vec2(vector.x, 0);
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
  const float showingRight = std::min(contentSize().width - innerSize().width, 0.f);
  const float showingTop = contentSize().height - innerSize().height;
  return {std::clamp(offset.x, showingRight, 0.f), std::clamp(offset.y, showingTop, std::max(showingTop, 0.f))};
}

void ScrollView::moveContent(Vec2 offset) {
  container_->setPosition(offset);
  onScrolled();
  if (const auto callback = scrolled_) callback();
}

void ScrollView::setMotion(Motion motion) {
  motion_ = motion;
  setUpdating(motion != Motion::kStill);
}

bool ScrollView::touchBegan(const Touch& touch) {
  if (!scrollEnabled_ || !isHit(touch.location)) return false;
  velocity_ = draggedThisFrame_ = {};
  setMotion(Motion::kHeld);
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  Vec2 from = touch.previous;
  if (motion_ != Motion::kDragged) {
    if (alongAxis(touch.location - touch.start).length() < kDragThreshold) return;
    // Not after setContentOffset() has interrupted the drag: its first part has been spent already.
    if (motion_ == Motion::kHeld) from = touch.start;
    setMotion(Motion::kDragged);
    Stage::current().input().captureTouch(*this);
  }
  const Vec2 drag = alongAxis(toLocal(touch.location) - toLocal(from));
  draggedThisFrame_ += drag;

  // Past an end the content gives way less than the finger moves.
  const Vec2 shownExcess = contentOffset() - clampOffset(contentOffset());
  const Vec2 wanted = contentOffset() - shownExcess + shownExcess / kOverscrollGive + drag;
  const Vec2 inRange = clampOffset(wanted);
  moveContent(bounces_ ? inRange + (wanted - inRange) * kOverscrollGive : inRange);
}

void ScrollView::touchFinished(const Touch& touch, bool released) {
  const bool tapped = released && motion_ == Motion::kHeld && containsWorldPoint(touch.location);
  if (motion_ == Motion::kHeld || motion_ == Motion::kDragged) setMotion(Motion::kCoasting);
  if (tapped) onTapped(container_->toLocal(touch.location));
}

bool ScrollView::wheeled(Vec2 location, Vec2 shift) {
  if (!scrollEnabled_ || !isHit(location)) return false;
  // A wheel that turns only across the view moves it along.
  if (direction_ == Direction::kHorizontal && shift.x == 0) shift = {-shift.y, 0};
  setContentOffset(contentOffset() + alongAxis(toLocal(location + shift) - toLocal(location)));
  return true;
}

void ScrollView::update(double dt) {
  const auto seconds = static_cast<float>(dt);
  if (motion_ == Motion::kDragged && seconds > 0) {
    velocity_ = lerp(velocity_, std::exchange(draggedThisFrame_, {}) / seconds, 0.5f);
  } else if (motion_ == Motion::kCoasting) {
    coast(seconds);
  } else if (motion_ == Motion::kGliding) {
    glide(seconds);
  }
}

void ScrollView::coast(float dt) {
  const Vec2 next = contentOffset() + velocity_ * dt;
  const bool pastEnd = next != clampOffset(next);
  velocity_ = velocity_ * std::exp(-(pastEnd ? kOverscrollFriction : kFriction) * dt);
  moveContent(bounces_ ? contentOffset() + velocity_ * dt : clampOffset(next));
  if (velocity_.length() < kRestingSpeed) setContentOffset(contentOffset(), true);
}

void ScrollView::glide(float dt) {
  const Vec2 next = lerp(glideTarget_, contentOffset(), std::exp(-kGlideRate * dt));
  if (distance(next, glideTarget_) < 0.5f) return setContentOffset(glideTarget_);
  moveContent(next);
}

}  // namespace lumora
