// A rectangle that groups nodes, with an optional background and clipping.
#pragma once

#include "engine/widget/Widget.h"

namespace lumora {

/// Not touchable until it is told to be. The background is not a child: removeAllChildren() leaves it.
class Panel : public Widget {
 public:
  void setBackgroundImage(std::string_view image);
  void setBackgroundColor(Color color);
  void setClipping(bool clipping) { clipping_ = clipping; }

  void visit(Renderer& renderer, const DrawState& parentState) override;

 protected:
  void init() override;
  void onContentSizeChanged() override;
  void draw(Renderer& renderer, const DrawState& state) override;
  bool clipsChildrenAt(Vec2 local) const override { return clipping_ && !containsLocationPoint(local); }

 private:
  void setBackground(std::unique_ptr<Node> background);

  std::unique_ptr<Node> background_;
  bool clipping_ = false;
};

}  // namespace lumora
