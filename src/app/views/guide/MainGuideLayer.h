// One forced step of the tutorial: the screen is dark, and deaf, but for the place that the player must touch.
#pragma once

#include <vector>

#include "app/uikit/ViewBase.h"

namespace lumora {

struct GuideTargets {
  /// What is to be tapped, or dragged.
  Weak<Node> node;
  /// Where it is to be dragged to.
  Weak<Node> fromNode;
};

class MainGuideLayer : public LayerBase {
 public:
  MainGuideLayer(int guideId, GuideTargets targets) : guideId_(guideId), targets_(std::move(targets)) {}

  const GuideTargets& targets() const { return targets_; }
  /// On: even a touch in the hole is swallowed.
  void setIsBlock(bool block) { isBlock_ = block; }

 protected:
  void init() override;

 private:
  std::vector<Rect> findHoles() const;
  void reveal(const std::vector<Rect>& holes);

  int guideId_;
  GuideTargets targets_;
  bool isBlock_ = false;
};

}  // namespace lumora
