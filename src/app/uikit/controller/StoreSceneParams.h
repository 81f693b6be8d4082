// Which tab of the shop its scene opens on.
#pragma once

#include <cstdint>
#include <optional>

#include "app/uikit/Application.h"

namespace lumora {

struct StoreSceneParams {
  static constexpr SceneId kScene = SceneId::kStoreScene;

  std::optional<int64_t> tabId;
  std::optional<int64_t> subTabId;
};

}  // namespace lumora
