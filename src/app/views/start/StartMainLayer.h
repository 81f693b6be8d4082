// The opening cartoon: three short scenes of the beasts' story, each in two parts, with a voice over them. Then the
// tutorial fight.
#pragma once

#include <map>

#include "app/uikit/ViewBase.h"

namespace lumora {

class Skeleton;

class StartMainLayer : public LayerBase {
 public:
  static constexpr int kClipCount = 3;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  /// From 1.
  void playSpine(int index);
  void partDidEnd(int index, std::string_view part);
  void spineDidEnd(int index);
  void skipOnClicked();
  void restartOnClicked();
  static void gotoFightScene();

  /// The clip nodes built so far, by clip number.
  std::map<int, Weak<Skeleton>> spineNodes_;
  /// By clip number: the player skipped to its last part.
  std::map<int, bool> skipGuides_;
  int curSpineIndex_ = 0;
  Weak<Node> nodeSpine_;
  Weak<Node> btnSkip_;
};

}  // namespace lumora
