// Whose farm the plunder scene visits.
#pragma once

#include <cstdint>
#include <optional>

#include "app/uikit/Application.h"

namespace lumora {

struct PlunderSceneParams {
  static constexpr SceneId kScene = SceneId::kPlunderScene;

  /// Without one the server picks a rival.
  std::optional<int64_t> pid;
  /// The plunder report that a revenge answers.
  std::optional<int64_t> mailId;
};

}  // namespace lumora
