// The host of the tutorial's forced steps, between a scene's screen and its dialogs.
#pragma once

#include "app/uikit/root/SceneRootLayer.h"
#include "app/views/guide/MainGuideLayer.h"

namespace lumora {

class GuideRootLayer : public GuideHostLayer {
 public:
  /// Replaces the step on the screen. It blocks touches at once, and shows a moment later.
  void executeHomeGuide(int guideId, GuideTargets targets);
  void removeGuideLayer() override;

  bool isGuideShowing() const override { return static_cast<bool>(guideLayer_); }
  MainGuideLayer* getGuideLayer() const { return guideLayer_.get(); }
  /// Of the step shown last; 0 before the first.
  int getExecuteingGuideId() const { return guideId_; }

  /// Whether a player who is logged in, with the tutorial on, still has that step of the line to do.
  static bool checkGuideProgress(int line, int guideId);
  static void setGuideStepIsDone(int line, int guideId);
  /// Puts a pulsing glow round the button. It stays until it is removed.
  static Node& showGrowAnim(Node& button);

 private:
  Weak<MainGuideLayer> guideLayer_;
  int guideId_ = 0;
};

}  // namespace lumora
