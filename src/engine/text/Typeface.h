// The game's one typeface, Noto Sans CJK SC as installed on the system, in its regular and bold weights; the system's
// serif face of the same family, for labels whose own font is switched off; and Symbola behind both, for the emoji and
// symbols that they lack (a player's nickname may be made of them), drawn in the text's colour like any letter.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Service.h"
#include "engine/render/Bitmap.h"

namespace lumora {

/// One character at one size in pixels: its body, or with an outline width the body grown by that much.
struct GlyphKey {
  char32_t character = 0;
  bool bold = false;
  bool system = false;
  float size = 0;
  float outline = 0;

  auto operator<=>(const GlyphKey&) const = default;  // NOLINT(modernize-use-nullptr): Clang 14 misreads the default
};

struct GlyphBitmap {
  PixelSize size;
  /// The top left corner from the pen, y up.
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

class Typeface : public Service<Typeface> {
 public:
  /// Throws a ResourceError when the font is not installed.
  Typeface();
  ~Typeface();

  /// How far the pen moves, in sizes. It does not depend on the pixels drawn, so layouts are alike in every window.
  float advance(char32_t character, bool bold, bool system = false) const;
  /// Empty for a blank.
  GlyphBitmap rasterize(const GlyphKey& key);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace lumora
