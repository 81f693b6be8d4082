// The background of the launcher's scenes: the version line, the progress point and the tip.
#pragma once

#include "launch/views/Mediator.h"

namespace lumora {
class Label;
class ProgressBar;
struct FrameAnimation;
}  // namespace lumora

namespace lumora::launch {

class TipsLabelNode;

class SceneBackgroundMediator : public Mediator {
 public:
  explicit SceneBackgroundMediator(Node& layer);

  void showTip(std::string_view text);
  /// Moves the point forwards over that time; backwards it jumps.
  void setProgress(double percent, double seconds);
  /// The hand that taps while the player waits, for a sprite of the backdrop.
  static FrameAnimation newHandAnim();

  double getCurrentProgress() const { return currentProgress_; }
  void setCurrentProgress(double percent) { currentProgress_ = percent; }
  double getMaxProgress() const { return maxProgress_; }
  void setMaxProgress(double percent) { maxProgress_ = percent; }
  /// Per cent a second.
  double getProgressSpeed() const { return progressSpeed_; }
  void setProgressSpeed(double speed) { progressSpeed_ = speed; }

 private:
  void updateProgress(double percent);
  void update(double dt);

  ProgressBar& bar_;
  Node& point_;
  Label& pointText_;
  TipsLabelNode& tips_;
  float barWidth_;
  double currentProgress_ = 0;
  double maxProgress_ = 0;
  double progressSpeed_ = 0;
};

}  // namespace lumora::launch
