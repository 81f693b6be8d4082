// The bar on which public notices run by, each once.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

/// Invisible while it has nothing to show. After each notice it asks for the next in 5 to 20 seconds. A notice runs by
/// on one line: its line breaks show as blanks.
class MarqueeBox : public NodeBase {
 public:
  struct Params {
    /// Points a frame.
    float speed = 1;
    /// Absent: the screen's width less 240, by 32.
    std::optional<Size> size;
  };

  explicit MarqueeBox(Params params) : params_(params) {}

  /// Does nothing while a notice is scrolling.
  void showMessage();
  void stopScroll();
  /// Removes the text; the bar runs on, empty, to its end.
  void clearShowContent();
  bool isShowing() const { return background_->isVisible(); }

  void setSpeed(float speed) { params_.speed = speed; }
  float getSpeed() const { return params_.speed; }

 protected:
  void init() override;
  void onExitTransitionStart() override;
  void update(double dt) override;

 private:
  void scheduleAttempt();

  Params params_;
  Weak<Node> background_;
  Weak<Node> content_;
  Weak<Action> attempt_;
  float endX_ = 0;
};

}  // namespace lumora
