#include "engine/text/Label.h"

#include <algorithm>

#include "engine/text/GlyphAtlas.h"

namespace lumora {
namespace {

constexpr float kLargestGlyphPixels = 400;

/// The scale that glyphs are rasterised for. Few steps, so that a label that pops up does not fill the atlas.
float scaleStep(float scale) { return scale < 0.6f ? 0.5f : scale < 1.3f ? 1.f : 2.f; }

float toQuarters(float pixels) { return std::round(pixels * 4) / 4; }

/// Draws layers of a text (shadow, outline, letters) from glyphs made for the pixels that they land on.
class TextPainter {
 public:
  TextPainter(Renderer& renderer, const DrawState& state, const TextLayout& layout, bool bold)
      : renderer_(renderer), state_(state), layout_(layout), bold_(bold), fromPixels_(state.transform) {
    const Transform& world = state.transform;
    const float scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
    density_ = std::min(renderer.pixelsPerPoint() * scaleStep(scale), kLargestGlyphPixels / layout.fontSize);
    if (const bool atRest = world.a == 1 && world.d == 1 && world.b == 0; atRest) {
      fromPixels_ = Transform::of(renderer.snapToPixel({world.tx, world.ty}));
    }
    fromPixels_ = fromPixels_ * Transform{.a = 1 / density_, .d = 1 / density_};
  }

  void paint(Color color, float outline = 0, Vec2 offset = {}) const {
    GlyphAtlas& atlas = GlyphAtlas::current();
    const Paint paint{color * state_.color, state_.gray};
    GlyphKey key{.bold = bold_,
                 .size = toQuarters(layout_.fontSize * density_),
                 .outline = toQuarters(std::min(outline, layout_.fontSize) * density_)};
    for (const PlacedCharacter& placed : layout_.characters) {
      key.character = placed.character;
      const Glyph& glyph = atlas.glyph(renderer_, key);
      const Vec2 corner = wholePixels(placed.pen) + wholePixels(offset) + glyph.box.origin();
      renderer_.drawRect(atlas.texture(), fromPixels_, {corner, glyph.box.size()}, glyph.uv, paint);
    }
  }

 private:
  Vec2 wholePixels(Vec2 points) const { return {std::round(points.x * density_), std::round(points.y * density_)}; }

  Renderer& renderer_;
  const DrawState& state_;
  const TextLayout& layout_;
  bool bold_;
  /// Glyph pixels to a point of the label.
  float density_ = 1;
  Transform fromPixels_;
};

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  setAnchorPoint(kAnchorCenter);
  layOut();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) layOut();
}

void Label::layOut() {
  layout_ = TextLayout::of(text_, style_);
  setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  if (layout_.characters.empty() || layout_.fontSize <= 0 || state.color.a == 0) return;
  // Words stay readable, in their own colours, on a card that has been greyed.
  const DrawState own{state.transform, state.color, isGray()};
  const TextPainter painter(renderer, own, layout_, style_.bold);
  const float outline = style_.outline ? style_.outline->width : 0;
  if (style_.shadow) painter.paint(style_.shadow->color, outline, style_.shadow->offset);
  if (outline > 0) painter.paint(style_.outline->color, outline);
  painter.paint(style_.color);
}

}  // namespace lumora
