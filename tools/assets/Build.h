// Brings a resource folder up to date with the art folder.
#pragma once

#include <filesystem>

namespace lumora::assets {

struct BuildFolders {
  std::filesystem::path art;
  std::filesystem::path output;
  std::filesystem::path cache;  ///< Finished files by digest, which several checkouts may share; empty for none.
};

/// Makes what has changed and removes what an earlier build made from sources that are gone.
/// Returns how many sheets, pictures, fonts and rigs had to be rendered.
int build(const BuildFolders& folders);

}  // namespace lumora::assets
