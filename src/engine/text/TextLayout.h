// Breaks a text into lines and gives each character its place.
#pragma once

#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/text/TextStyle.h"

namespace lumora {

struct PlacedCharacter {
  char32_t character;
  /// On the baseline, from the block's bottom left.
  Vec2 pen;
};

/// Where a line's letters run, for the lines drawn under or through them.
struct PlacedLine {
  /// On the baseline, from the block's bottom left.
  Vec2 start;
  float width = 0;
};

struct TextLayout {
  /// Lines break between Chinese characters and after blanks and hyphens, but never before closing or after opening
  /// punctuation; only a word wider than a whole line is cut. An empty text has no lines.
  static TextLayout of(std::string_view text, const TextStyle& style);

  Size size;
  /// The style's size, or less where the text had to shrink to fit.
  float fontSize = 0;
  int lineCount = 0;
  std::vector<PlacedCharacter> characters;
  /// One a line, blank lines too.
  std::vector<PlacedLine> lines;
};

}  // namespace lumora
