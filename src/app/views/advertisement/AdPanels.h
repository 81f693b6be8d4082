// Where a view ad of the older kind goes on the screen, and the requests that put it there or take it away.
#pragma once

#include <optional>

#include "app/configs/AdPosition.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "base/Geometry.h"

namespace lumora {

/// The rectangle, in design points from the bottom left, where the native side draws the ad, and how.
struct AdPanelInfo {
  /// 1 or 2: the native ad's own layout.
  int adStyle = 1;
  Vec2 adPos;
  Size adSize{540, 90};
  bool needClose = true;
};

/// Loads and shows the ad of a position, in the panel when one is given. A position for which the ad group has drawn
/// no unit plays the desktop's or the mediation's video; a desktop stands its own node in for any other kind.
bool loadAndShowAd(AdPosition position, AdType type, const std::optional<AdPanelInfo>& panel = std::nullopt);
/// Takes the position's ad off the screen.
void clearPositionAd(AdPosition position, AdType type);

}  // namespace lumora
