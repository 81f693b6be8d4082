// A scene that shows one layout alone, for looking at while editing it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace lumora::drive {

/// The layout is centred on a meadow green, and its timeline, if any, loops.
std::unique_ptr<Scene> previewLayout(std::string_view name);

}  // namespace lumora::drive
