// A glowing frame with a tapping hand, which points something out and blocks nothing.
#pragma once

#include <optional>

#include "app/uikit/ViewBase.h"

namespace lumora {

class GuideLayer : public NodeBase {
 public:
  enum class GrowType { kWide, kTight };

  /// In the space of the node that it is added to.
  GuideLayer(Rect frame, std::optional<Vec2> handPos, GrowType growType = GrowType::kWide)
      : frame_(frame), handPos_(handPos), growType_(growType) {}

 protected:
  void init() override;

 private:
  Rect frame_;
  std::optional<Vec2> handPos_;
  GrowType growType_;
};

inline constexpr float kGuideGlowMargin = 16;
void addGuideGlow(Node& parent, const Rect& frame, float margin = kGuideGlowMargin);
/// It reaches in from the right, or from the left where the screen would cut it off.
void addTappingHand(Node& parent, Vec2 fingertip);

}  // namespace lumora
