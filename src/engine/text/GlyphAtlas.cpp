/*
 * Rasterises a glyph on first request, packs it into the shared texture and remembers where it
 * lies. Glyphs fill shelves from left to right. When a new shelf no longer fits, the whole atlas
 * is forgotten and filled again from the start.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace lumora {
namespace {

// Each glyph brings an empty rim. Half of it is drawn, for soft edges; the other half keeps the neighbours out.
constexpr int kRim = 2;
constexpr int kDrawnRim = 1;

std::vector<uint8_t> withRim(const GlyphBitmap& bitmap, PixelSize padded) {
  std::vector<uint8_t> coverage(padded.area());
  for (ptrdiff_t y = 0; y < bitmap.size.height; ++y) {
    std::copy_n(bitmap.coverage.begin() + y * bitmap.size.width, bitmap.size.width,
                coverage.begin() + (y + kRim) * padded.width + kRim);
  }
  return coverage;
}

}  // namespace

const Glyph& GlyphAtlas::glyph(Renderer& renderer, const GlyphKey& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const Glyph glyph = place(renderer, Typeface::current().rasterize(key));
  // Stored only after place(), which may clear the map. Blanks are stored too, so they are not
  // rasterised again.
  return glyphs_[key] = glyph;
}

Glyph GlyphAtlas::place(Renderer& renderer, const GlyphBitmap& bitmap) {
  const PixelSize padded{bitmap.size.width + 2 * kRim, bitmap.size.height + 2 * kRim};
  if (bitmap.coverage.empty() || padded.width > kSide || padded.height > kSide) return {};
  if (shelfX_ + padded.width > kSide) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (shelfY_ + padded.height > kSide) {
    // Draws still queued sample the old texels, so they must go out before these are overwritten.
    renderer.flush();
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  texture_.write(shelfX_, shelfY_, padded, withRim(bitmap, padded));

  const Size drawn{bitmap.size.width + 2 * kDrawnRim, bitmap.size.height + 2 * kDrawnRim};
  // A 10 by 12 bitmap placed first takes up 14 by 16 and is sampled from (1, 1) as 12 by 14.
  const Rect texels{Vec2{shelfX_ + kRim - kDrawnRim, shelfY_ + kRim - kDrawnRim}, drawn};
  shelfX_ += padded.width;
  shelfHeight_ = std::max(shelfHeight_, padded.height);
  return {{Vec2{bitmap.left - kDrawnRim, bitmap.top + kDrawnRim - drawn.height}, drawn},
          {texels.x / kSide, texels.y / kSide, texels.right() / kSide, texels.top() / kSide}};
}

}  // namespace lumora
