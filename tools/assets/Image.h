// A picture in memory: rendered from SVG, cropped, combined and encoded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <cairo.h>

namespace lumora::assets {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Copies share their pixels.
class Image {
 public:
  /// A transparent picture.
  Image(int width, int height);
  /// `svg`, which is `width` × `height` points, at `scale` pixels a point.
  static Image render(const std::string& svg, double width, double height, double scale);
  static Image loadPng(const std::filesystem::path& file);

  int width() const;
  int height() const;
  /// Premultiplied ARGB.
  uint32_t pixel(int x, int y) const { return row(y)[x]; }
  /// The smallest rectangle round everything visible; one pixel when nothing is.
  PixelRect inkBounds() const;
  Image cropped(const PixelRect& rect) const;
  /// Copies `source` to (x, y) and repeats its edge pixels `border` times outwards, so filtering finds no seam.
  void paste(const Image& source, int x, int y, int border);

  Canvas canvas();
  cairo_surface_t* surface() const { return surface_.get(); }
  std::string png() const;
  std::string jpeg() const;

 private:
  explicit Image(cairo_surface_t* surface);
  uint32_t* row(int y) const;

  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace lumora::assets
