// How a label's text looks and is laid out. Lengths are in points.
#pragma once

#include <optional>

#include "base/Color.h"
#include "base/Geometry.h"

namespace lumora {

enum class TextAlign { kLeft, kCenter, kRight };
enum class TextVAlign { kTop, kCenter, kBottom };

struct TextOutline {
  Color color = kBlack;
  float width = 1;

  bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
  Color color = kBlack;
  Vec2 offset{2, -2};

  bool operator==(const TextShadow&) const = default;
};

/// A soft, wide halo behind the letters, beyond any outline.
struct TextGlow {
  Color color = kWhite;

  bool operator==(const TextGlow&) const = default;
};

struct TextStyle {
  float size = 24;
  Color color = kWhite;
  bool bold = false;
  /// In the system's font in place of the game's own.
  bool systemFont = false;
  /// Leans the letters to the right; the layout keeps their upright places.
  bool italics = false;
  /// A line under, or through the middle of, each laid-out line, in the letters' colour.
  bool underline = false;
  bool strikethrough = false;
  /// Outline, shadow and glow are drawn beyond the label's size and do not add to it.
  std::optional<TextOutline> outline;
  std::optional<TextShadow> shadow;
  std::optional<TextGlow> glow;
  /// Added between neighbouring letters of a line, and counted in its width.
  float letterSpacing = 0;
  TextAlign align = TextAlign::kLeft;
  TextVAlign valign = TextVAlign::kTop;
  /// 0: 1.2 times the size.
  float lineHeight = 0;
  /// A width above 0 wraps the text. Each side above 0 fixes that side of the label; the text is aligned inside.
  Size dimensions;
  /// Above 0: a text that would be wider is set smaller, so that it is just this wide.
  float fitWidth = 0;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace lumora
