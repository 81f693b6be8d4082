// A node that shows a picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace lumora {

/// Anchored at its centre. The picture is stretched to the content size, as a nine-patch when it has insets.
class Sprite : public Node {
 public:
  Sprite() { setAnchorPoint(kAnchorCenter); }
  /// "#frame.png" or a file. A missing picture is reported and leaves the sprite empty.
  explicit Sprite(std::string_view source);
  Sprite(std::string_view source, Size size);

  /// Takes the new picture's size, unless the sprite has been given a size other than its picture's. An empty source
  /// shows nothing.
  void setImage(std::string_view source);
  void setImage(ImagePtr image);
  const ImagePtr& image() const { return image_; }
  /// As given to setImage().
  const std::string& source() const { return source_; }
  /// The picture's own size.
  Size imageSize() const { return image_ ? image_->size : Size{}; }

  /// Stands in for the insets of the picture's frame.
  void setInsets(std::optional<Insets> insets) { insets_ = insets; }
  std::optional<Insets> insets() const;

  /// Mirrors the picture in its place; the children stay as they are.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  /// Repeats the picture on both sides of itself, mirrored at each seam so that the edges meet, until a row `width`
  /// wide centred on the sprite is covered: a backdrop drawn for the design width then fills a wider screen. With a
  /// `strip` (in content points), only that much of each edge is repeated, so that a landmark in the middle of the
  /// picture shows once.
  void extendSideways(float width, float strip = 0);

  void setBlend(Blend blend) { blend_ = blend; }
  void setAdditive(bool additive) { blend_ = additive ? Blend::kAdditive : Blend::kNormal; }
  /// For this sprite's own picture, at the price of a draw call.
  void setHue(std::optional<HueShift> hue) { hue_ = hue; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

  Transform flipped(const Transform& transform) const;
  Paint paint(const DrawState& state) const { return {state.color, state.gray, blend_}; }

 private:
  /// That share of the picture's width at its left or right edge.
  ImagePtr edgeStrip(float share, bool left) const;

  ImagePtr image_;
  std::string source_;
  std::optional<Insets> insets_;
  std::optional<HueShift> hue_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  Blend blend_ = Blend::kNormal;
};

}  // namespace lumora
