// Which controller and which music each scene has.
#pragma once

#include <optional>
#include <string_view>

#include "app/uikit/controller/SceneBase.h"

namespace lumora {

/// `params` holds the scene's parameter struct, or nothing for its defaults. The node is named after the scene.
std::unique_ptr<SceneBase> createScene(SceneId scene, const std::any& params);

/// The scene whose node has that name ("HomeScene"), for tools that enter a scene by name.
std::optional<SceneId> sceneNamed(std::string_view name);

}  // namespace lumora
