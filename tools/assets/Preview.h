// Contact sheets and film strips of built resources, for looking at one's work.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assets/Image.h"

namespace lumora::assets {

struct PreviewOptions {
  std::filesystem::path resources;
  std::string match;  ///< A regular expression that is searched in the name of each frame or clip.
  double zoom = 1;
  int width = 1600;
  std::string background = "#cfe6b8";
  bool captions = true;
};

/// The frames of the given sheets or fonts ("home", "vfxs/vfx_win.plist", "fonts/white_num_s.fnt").
Image contactSheet(const std::vector<std::string>& sheets, const PreviewOptions& options);
/// `poses` evenly spaced moments of each clip of the given rigs.
Image filmStrip(const std::vector<std::string>& rigs, int poses, const PreviewOptions& options);

}  // namespace lumora::assets
