// A picture that can be drawn: a whole file, or one frame of a sheet.
#pragma once

#include <memory>
#include <optional>

#include "base/Geometry.h"
#include "engine/render/Renderer.h"

namespace lumora {

/// The borders of a nine-patch, in points; they keep their size while the middle stretches.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Image {
  /// All of a texture, at one point a pixel.
  static Image of(std::shared_ptr<Texture> texture);

  /// Draws over (0, 0) to `target`, as a nine-patch when given borders, and only inside `crop` when given one.
  void draw(Renderer& renderer, const Transform& transform, Size target, const Paint& paint,
            const std::optional<Insets>& borders = std::nullopt, const std::optional<Rect>& crop = std::nullopt) const;

  std::shared_ptr<Texture> texture;
  /// In points, with the empty margins that packing trimmed off.
  Size size;
  /// The part of `size` that has pixels, and where those lie in the texture.
  Rect painted;
  UvRect uv;
  std::optional<Insets> insets;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace lumora
