// Ready-made actions for the award presentation.
#pragma once

#include <optional>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace lumora::GameEffect {

/// How a button may flash; kept for the layouts that name it.
enum class ButtonFlashEffectOfMode { kTwo = 1, kFour = 2, kSingle = 3 };

struct MoveScaleFadeParams {
  Node* effectNode = nullptr;
  double actionTime = 0;
  float startScale = 1;
  float endScale = 1;
  Vec2 startPos;
  Vec2 endPos;
  int startOpacity = 0;
  int endOpacity = 255;
  ActionPtr beforeAction;
  ActionPtr endAction;
  /// Back to the start after each move, for ever.
  bool isForever = false;
};

/// To be run on the effect node: puts it at the start, then moves, scales and fades it to the end values together.
/// Null, with a line in the log, without parameters or without a node.
ActionPtr getMoveToScaleToFadeToActionWithNode(std::optional<MoveScaleFadeParams> params);

}  // namespace lumora::GameEffect
