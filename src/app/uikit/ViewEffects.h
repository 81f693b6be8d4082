// The small movements that dialogs and the farm share, and the tutorial's hand.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Node.h"

namespace lumora {

class Label;
class Sprite;

/// Empties the label; 0.2 s later "x2" pops up in it.
void showRwRateAction(Label& label, int rate);

/// Pops the content of a reward dialog open, under that title ("alert_title_gxhd.png") and its twinkling stars. Its
/// layout has {"name": "nodeTitleAnim", "layout": "ccs/app/vfxs/node_star_title_0"}.
void showTitleAction(Node& content, std::string_view titleFrame);

/// Makes a level-up arrow bob round y = 0, or hides it.
void setLvupGuideAnimation(Node& arrow, bool on);

struct BezierOptions {
  /// Absent: 300 points a second.
  std::optional<double> duration;
  bool otherSide = false;
  /// Of the control point from the straight line.
  float offset = 150;
};
ActionPtr getBezierAnimate(Vec2 from, Vec2 to, const BezierOptions& options = {});

/// A pointing hand, with the fingertip at the node's origin.
class HandAnim : public Node {
 public:
  /// Presses at `from` and drags to `to`: once when given `done`, else for ever. Equal points make it tap.
  void runGuideAction(Vec2 from, Vec2 to, std::function<void()> done = {});

 protected:
  void init() override;

 private:
  Weak<Sprite> hand_;
};

inline std::unique_ptr<HandAnim> createHandAnim() { return create<HandAnim>(); }

}  // namespace lumora
