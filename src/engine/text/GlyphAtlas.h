// One texture with every glyph drawn lately, so that any number of labels share a draw call.
#pragma once

#include <map>

#include "base/Service.h"
#include "engine/render/Renderer.h"
#include "engine/text/Typeface.h"

namespace lumora {

struct Glyph {
  /// In pixels from the pen, y up; of no size for a blank.
  Rect box;
  UvRect uv;
};

class GlyphAtlas : public Service<GlyphAtlas> {
 public:
  /// Draw it before asking for the next: a full atlas starts afresh.
  const Glyph& glyph(Renderer& renderer, const GlyphKey& key);
  Texture& texture() { return texture_; }

 private:
  static constexpr int kSide = 2048;

  Glyph place(Renderer& renderer, const GlyphBitmap& bitmap);

  Texture texture_{{kSide, kSide}, Texture::Format::kCoverage};
  std::map<GlyphKey, Glyph> glyphs_;
  // Glyphs stand side by side on shelves; this is the open one.
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace lumora
