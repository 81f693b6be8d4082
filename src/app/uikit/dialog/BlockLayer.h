// The dimmed layer behind a dialog, which takes every touch that the dialog's content did not.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

class BlockLayerDelegate {
 public:
  /// On touch-down; in long-press mode, on the release of a short touch.
  virtual void blockLayerDidClicked() {}
  virtual void blockLayerDidLongClicked() {}
  virtual void blockLayerTouchEnd() {}

 protected:
  ~BlockLayerDelegate() = default;
};

class BlockLayer : public LayerBase, public HasTarget<BlockLayerDelegate> {
 public:
  explicit BlockLayer(Color color) : color_(color) {}

  /// While it fades in, touches are swallowed and not reported.
  void show(double duration, int opacity, double delay = 0);
  void hide(double duration);

  void setIsCanLongClick(bool canLongClick) { canLongClick_ = canLongClick; }
  /// On: a touch is reported and then goes on to what lies beneath.
  void setIsTouchFalse(bool passesThrough) { passesThrough_ = passesThrough; }

 protected:
  void init() override;

 private:
  /// Anywhere on the screen.
  bool claimsTouches() const;
  bool touchBegan();
  void touchEnded();

  Color color_;
  Weak<Node> colorLayer_;
  Weak<Action> longPress_;
  bool showing_ = false;
  bool canLongClick_ = false;
  bool longClicked_ = false;
  bool passesThrough_ = false;
};

}  // namespace lumora
