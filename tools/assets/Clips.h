// Reads the clip files that rigs share, and binds their tracks to one rig's bones.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/Rig.h"

namespace lumora::assets {

/// The "clips" of a built rig, from `folder`/`name`.json and the files that it extends.
/// A track drives every bone of its name; one whose bone the rig lacks is left out.
nlohmann::json compileClips(const std::filesystem::path& folder, const std::string& name,
                            const std::vector<Bone>& bones);

}  // namespace lumora::assets
