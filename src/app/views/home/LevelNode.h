// A caption "等级 : 7" on a node's level plate. The farm does not show it at present.
#pragma once

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/uikit/richlabel/RichLabel.h"

namespace lumora {

class LevelNode : public RichLabel {
 public:
  LevelNode() : RichLabel(Params{}) {}

  /// Level 0 hides the plate.
  void setLevel(int level) {
    parent()->setVisible(level > 0);
    setString(fmt::format("等级 : {}", level));
    setPosition(parent()->contentSize().center() + Vec2(-contentSize().width, getHeight()) * 0.5f);
  }
};

/// Goes into the "imgLevel" of `holder`.
inline LevelNode& newLevelNode(Node& holder) { return *view(holder, "imgLevel").add<LevelNode>(); }

}  // namespace lumora
