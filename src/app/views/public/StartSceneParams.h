// What the opening cartoon's scene is entered with.
#pragma once

#include <optional>

#include "app/models/pet/battle/FightMode.h"
#include "app/uikit/Application.h"

namespace lumora {

struct StartSceneParams {
  static constexpr SceneId kScene = SceneId::kStartScene;

  /// Kept by the scene's controller for the fight that follows; the tutorial fight has none.
  std::optional<FightMode> fightMode;
};

}  // namespace lumora
