#include "engine/text/Label.h"

#include <algorithm>

#include "engine/text/GlyphAtlas.h"

namespace lumora {
namespace {

constexpr float kLargestGlyphPixels = 400;
/// How far a letter leans in italics, sideways per unit of height.
constexpr float kItalicShear = 0.21f;
/// Of the font size: where the lines lie from the baseline, and how thick they are.
constexpr float kUnderlineBelow = 0.17f;
constexpr float kStrikethroughAbove = 0.33f;
constexpr float kDecorationThickness = 0.06f;
/// Of the font size, beyond any outline. The halo is made of layers that each reach less far, so that it fades out.
constexpr float kGlowWidth = 0.16f;
constexpr int kGlowLayers = 3;

bool systemFontForNew = false;

/// The scale that glyphs are rasterised for. Few steps, so that a label that pops up does not fill the atlas.
float scaleStep(float scale) { return scale < 0.6f ? 0.5f : scale < 1.3f ? 1.f : 2.f; }

float toQuarters(float pixels) { return std::round(pixels * 4) / 4; }

/// Draws layers of a text (shadow, glow, outline, letters) from glyphs made for the pixels that they land on.
class TextPainter {
 public:
  TextPainter(Renderer& renderer, const DrawState& state, const TextLayout& layout, const TextStyle& style)
      : renderer_(renderer), state_(state), layout_(layout), style_(style), fromPixels_(state.transform) {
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
    GlyphKey key{.bold = style_.bold,
                 .system = style_.systemFont,
                 .size = toQuarters(layout_.fontSize * density_),
                 .outline = toQuarters(std::min(outline, layout_.fontSize) * density_)};
    const Vec2 shift = wholePixels(offset);
    for (const PlacedCharacter& placed : layout_.characters) {
      key.character = placed.character;
      const Glyph& glyph = atlas.glyph(renderer_, key);
      const Vec2 pen = wholePixels(placed.pen) + shift;
      const Vec2 corner = pen + glyph.box.origin();
      if (style_.italics) {
        drawLeaning(atlas.texture(), {corner, glyph.box.size()}, glyph.uv, pen.y, paint);
      } else {
        renderer_.drawRect(atlas.texture(), fromPixels_, {corner, glyph.box.size()}, glyph.uv, paint);
      }
    }
    paintLines(paint, outline, shift);
  }

 private:
  Vec2 wholePixels(Vec2 points) const { return {std::round(points.x * density_), std::round(points.y * density_)}; }

  /// The glyph's quad sheared about the baseline, so that the letters keep their feet where the layout put them.
  void drawLeaning(Texture& texture, const Rect& box, const UvRect& uv, float baseline, const Paint& paint) const {
    const auto lean = [&](float y) { return kItalicShear * (y - baseline); };
    const Corner corners[] = {{{box.x + lean(box.y), box.y}, {uv.left, uv.bottom}},
                              {{box.right() + lean(box.y), box.y}, {uv.right, uv.bottom}},
                              {{box.right() + lean(box.top()), box.top()}, {uv.right, uv.top}},
                              {{box.x + lean(box.top()), box.top()}, {uv.left, uv.top}}};
    renderer_.drawPolygon(texture, fromPixels_, corners, paint);
  }

  /// Underline or strikethrough, one quad a line, grown by the outline like the letters of the same layer.
  void paintLines(const Paint& paint, float outline, Vec2 shift) const {
    if (!style_.underline && !style_.strikethrough) return;
    const float size = layout_.fontSize * density_;
    const float thickness = std::max(1.f, std::round(size * kDecorationThickness));
    const float fromBaseline = style_.underline ? -size * kUnderlineBelow : size * kStrikethroughAbove;
    const float grow = std::min(outline, layout_.fontSize) * density_;
    for (const PlacedLine& line : layout_.lines) {
      if (line.width <= 0) continue;
      const Vec2 start = wholePixels(line.start) + shift;
      const float y = std::round(start.y + fromBaseline - thickness / 2);
      renderer_.fillRect(
          fromPixels_,
          {Vec2{start.x - grow, y - grow}, Size{std::round(line.width * density_) + 2 * grow, thickness + 2 * grow}},
          paint);
    }
  }

  Renderer& renderer_;
  const DrawState& state_;
  const TextLayout& layout_;
  const TextStyle& style_;
  /// Glyph pixels to a point of the label.
  float density_ = 1;
  Transform fromPixels_;
};

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  madeInSystemFont_ = systemFontForNew;
  if (madeInSystemFont_) style_.systemFont = true;
  setAnchorPoint(kAnchorCenter);
  layOut();
}

void Label::setSystemFontForNewLabels(bool system) { systemFontForNew = system; }

bool Label::systemFontForNewLabels() { return systemFontForNew; }

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  TextStyle next = style;
  next.systemFont |= madeInSystemFont_;
  if (std::exchange(style_, next) != next) layOut();
}

void Label::layOut() {
  layout_ = TextLayout::of(text_, style_);
  setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  if (layout_.characters.empty() || layout_.fontSize <= 0 || state.color.a == 0) return;
  // Words stay readable, in their own colours, on a card that has been greyed.
  const DrawState own{state.transform, state.color, isGray()};
  const TextPainter painter(renderer, own, layout_, style_);
  const float outline = style_.outline ? style_.outline->width : 0;
  if (style_.shadow) painter.paint(style_.shadow->color, outline, style_.shadow->offset);
  if (style_.glow) {
    Color layer = style_.glow->color;
    layer.a = static_cast<uint8_t>(std::lround(layer.a / static_cast<float>(kGlowLayers)));
    const float reach = layout_.fontSize * kGlowWidth;
    for (int i = kGlowLayers; i > 0; --i) painter.paint(layer, outline + reach * static_cast<float>(i) / kGlowLayers);
  }
  if (outline > 0) painter.paint(style_.outline->color, outline);
  painter.paint(style_.color);
}

}  // namespace lumora
