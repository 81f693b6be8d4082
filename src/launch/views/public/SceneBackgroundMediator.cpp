/*
 * Moves a loading bar, a point and a per cent label together, all from one current value that a
 * per-frame callback brings up to a target at constant speed. setProgress sets the target and the
 * speed, update advances the value, and updateProgress writes it to the three views. Tips go to a
 * node that the constructor adds to the layout.
 */
#include "launch/views/public/SceneBackgroundMediator.h"

#include <fmt/format.h>

#include "base/Bounded.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/action/FrameAnimation.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchStringConfig.h"
#include "launch/views/public/TipsLabelNode.h"

namespace lumora::launch {

SceneBackgroundMediator::SceneBackgroundMediator(Node& layer)
    : Mediator(layer),
      bar_(findViewByName<ProgressBar>("LoadingBar_fill")),
      point_(findViewByName("Node_point")),
      pointText_(findViewByName<Label>("Text_progress_point")),
      tips_(*findViewByName("Node_tipsCenterBottom").add<TipsLabelNode>()),
      barWidth_(findViewByName("Image_progress_bg").contentSize().width) {
  LaunchAppMiddleManager& bridge = gLaunchMgr->getAppMiddleManager();
  findViewByName<Label>("Text_version")
      .setText(fmt::format(StrVersionFormat, bridge.device_getVersion(), bridge.getResVersion()));
  runtime().scheduler.everyFrame(*this, [this](double dt) { update(dt); });
}

// The sheet is read once; the flip book only names its frames.
FrameAnimation SceneBackgroundMediator::newHandAnim() {
  gEngine->resources().loadSheet("anims/anim_loading_hand.plist");
  return {.name = "anim_loading_hand_", .digits = 2, .first = 1, .count = 10, .frameSeconds = 0.15};
}

void SceneBackgroundMediator::showTip(std::string_view text) { tips_.showTip(text); }

void SceneBackgroundMediator::setProgress(double percent, double seconds) {
  maxProgress_ = std::clamp(percent, 0.0, 100.0);
  // A target at or behind the current value, or a time of zero, applies at once, so the division
  // below gets a positive time. Going from 20 to 80 in 3 seconds gives a speed of 20.
  if (maxProgress_ <= currentProgress_ || seconds <= 0) return updateProgress(maxProgress_);
  progressSpeed_ = (maxProgress_ - currentProgress_) / seconds;
}

void SceneBackgroundMediator::updateProgress(double percent) {
  currentProgress_ = percent;
  bar_.setPercent(percent);
  point_.setPositionX(barWidth_ * static_cast<float>(percent / 100));
  pointText_.setText(std::to_string(wholeOf<int>(percent)));
}

void SceneBackgroundMediator::update(double dt) {
  // The minimum stops a long frame from overshooting: at 79.5 with speed 20 and dt 0.1 the sum is
  // 81.5, but a target of 80 is shown.
  if (maxProgress_ > currentProgress_) updateProgress(std::min(currentProgress_ + progressSpeed_ * dt, maxProgress_));
}

}  // namespace lumora::launch
