// Renders frames and packs them into one texture with its description.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/Element.h"

namespace lumora::assets {

class Library;

/// Pixels a point of sheets and rigs: sharp on dense displays, at about twice the memory.
inline constexpr double kSheetScale = 1.5;

/// One picture, ready to render.
struct Frame {
  std::string name;
  std::string source;  ///< The file that it comes from, for messages.
  std::string svg;
  double width = 0;
  double height = 0;
  std::vector<double> insets = {};  ///< Left, top, right and bottom of a nine-patch; else empty.

  /// From an expanded element with `size` and, optionally, `origin` and `insets`.
  static Frame from(const Element& element, const Library& library, std::string name, std::string source);
};

struct PackedSheet {
  nlohmann::json description;
  std::string png;
};

/// `texture` is the path under which the game will find the PNG.
PackedSheet packSheet(const std::vector<Frame>& frames, double scale, const std::string& texture);

}  // namespace lumora::assets
