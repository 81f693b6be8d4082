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

  /// The farm's six tutorial steps in an older form that points things out without darkening or blocking the screen:
  /// glowing frames, hands and text boxes on the places where the farm's nodes stand. False for an id without one.
  bool executeGuideStep(int stepId);
  /// The first pet, on the first seat. The farm's own part of this step, its guide layer, is not in this game.
  void executeGuideStep_1();
  /// Buying an egg.
  void executeGuideStep_2();
  /// The hatched pet, on the first seat.
  void executeGuideStep_3();
  /// Merging the first two seats.
  void executeGuideStep_4();
  /// Sending a pet to work.
  void executeGuideStep_5();
  /// Buying more eggs.
  void executeGuideStep_6();

  /// Whether a player who is logged in, with the tutorial on, still has that step of the line to do.
  static bool checkGuideProgress(int line, int guideId);
  static void setGuideStepIsDone(int line, int guideId);
  /// Puts a pulsing glow round the button. It stays until it is removed.
  static Node& showGrowAnim(Node& button);

 private:
  /// Replaces the older step on the screen with an empty one.
  Node& beginGuideStep(int stepId);

  Weak<MainGuideLayer> guideLayer_;
  Weak<Node> stepLayer_;
  int guideId_ = 0;
};

}  // namespace lumora
