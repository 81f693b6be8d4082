// What the tower scene opens on arrival.
#pragma once

#include "app/uikit/Application.h"

namespace lumora {

struct TowerSceneParams {
  static constexpr SceneId kScene = SceneId::kTowerScene;

  /// Either opens the formation dialog of the current floor.
  bool nextGk = false;
  bool refight = false;
  /// Opens the trial shop, unless one of the above is set.
  bool trialStore = false;
};

}  // namespace lumora
