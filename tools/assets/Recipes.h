// Reads the art folder and works out, without rendering anything, what files it makes and from what.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lumora::assets {

/// How to make a few files that belong together.
struct Recipe {
  std::vector<std::string> outputs;                ///< Paths below the resource folder.
  std::string digest;                              ///< Changes whenever the result would.
  std::function<std::vector<std::string>()> make;  ///< The bytes of each output.
};

std::vector<Recipe> readRecipes(const std::filesystem::path& art);

}  // namespace lumora::assets
