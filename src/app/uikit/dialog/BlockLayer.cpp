/*
 * Covers the screen with a colour and turns touches on it into calls of the target. In the normal
 * mode a click is reported on touch-down. In long-press mode a timer starts then, and whichever
 * comes first, the timer or the release, decides between a long and a short click. While showing_
 * is set, nothing is reported.
 */
#include "app/uikit/dialog/BlockLayer.h"

#include "app/uikit/TouchRefusal.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

constexpr double kLongPressSeconds = 0.6;

}  // namespace

void BlockLayer::init() {
  colorLayer_ = add<ColorLayer>(color_);
  addTouchListener({.began = [this](const Touch&) { return touchBegan(); },
                    .ended = [this](const Touch&) { touchEnded(); },
                    .cancelled = [this](const Touch&) { stopAction(longPress_); },
                    .hits = [this](Vec2) { return claimsTouches(); }});
}

// Gives the answer that touchBegan() would, without reporting a click or starting the timer; the
// two must be kept in step.
bool BlockLayer::claimsTouches() const {
  if (!isRealVisible() || isTouchDisabled(*this)) return false;
  return showing_ || !getTarget() || canLongClick_ || !passesThrough_;
}

void BlockLayer::show(double duration, int opacity, double delay) {
  showing_ = duration > 0;
  // This also stops the timer of an earlier fade, which would otherwise clear showing_ during the
  // new one.
  colorLayer_->stopAllActions();
  colorLayer_->setOpacity(showing_ ? 0 : opacity);
  if (!showing_) return;
  colorLayer_->runAction(act::sequence(act::delay(delay), act::fadeTo(duration, opacity)));
  colorLayer_->performWithDelay([this] { showing_ = false; }, duration);
}

void BlockLayer::hide(double duration) {
  showing_ = false;
  colorLayer_->stopAllActions();
  if (duration > 0) {
    colorLayer_->runAction(act::fadeOut(duration));
  } else {
    colorLayer_->setOpacity(0);
  }
}

bool BlockLayer::touchBegan() {
  if (!isRealVisible() || isTouchDisabled(*this)) return false;
  if (showing_ || !getTarget()) return true;
  if (!canLongClick_) {
    getTarget()->blockLayerDidClicked();
    return !passesThrough_;
  }
  longClicked_ = false;
  longPress_ = performWithDelay(
      [this] {
        longClicked_ = true;
        if (!showing_ && getTarget()) getTarget()->blockLayerDidLongClicked();
      },
      kLongPressSeconds);
  return true;
}

void BlockLayer::touchEnded() {
  stopAction(longPress_);
  if (showing_ || !getTarget()) return;
  // After a long press, or in the normal mode, the release is only the end of a touch.
  if (canLongClick_ && !longClicked_) {
    getTarget()->blockLayerDidClicked();
  } else {
    getTarget()->blockLayerTouchEnd();
  }
}

}  // namespace lumora
