// The base of the small cards that pop up beside what was tapped.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

/// Nothing is dimmed. The next touch anywhere closes the card, and goes on to whatever lies beneath.
class PopupCardLayer : public AlertLayerBase {
 protected:
  /// The layout's root is the card. Its position is that of its bottom left corner.
  Node& setCard(std::string_view layout);
};

}  // namespace lumora
