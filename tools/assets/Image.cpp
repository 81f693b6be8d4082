/*
 * Holds a cairo image surface behind a shared pointer and moves pictures through it: render or
 * loadPng fills one, inkBounds and cropped trim it, paste combines several, and png or jpeg
 * encodes the result. Construction ends in the private constructor, which turns a cairo error into
 * an ArtError. Pixels are also read and written directly through row, so such code has to keep
 * cairo informed with flush and mark_dirty.
 */
#include "assets/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <librsvg/rsvg.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "assets/Element.h"

namespace lumora::assets {
namespace {

constexpr int kJpegQuality = 90;

[[noreturn]] void raise(GError* error) {
  // The message is copied before the error that owns it is freed.
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw ArtError(message);
}

}  // namespace

Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
  // Cairo reports a failed creation through a surface in an error state, not a null pointer. As
  // surface_ already owns it here, it is released when this throws.
  if (const cairo_status_t status = cairo_surface_status(surface)) throw ArtError(cairo_status_to_string(status));
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::render(const std::string& svg, double width, double height, double scale) {
  if (width <= 0 || height <= 0 || scale <= 0) throw ArtError("a picture needs a size above 0");
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) raise(error);

  // Part pixels round up: a width of 10.2 at scale 2 gives 21 pixels, and the drawing is then
  // scaled by 21 / 10.2 instead of 2.
  Image image(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
  const Canvas canvas = image.canvas();
  // Stretched to whole pixels, or a nine-patch would end in a half-transparent row.
  cairo_scale(canvas.get(), image.width() / width, image.height() / height);
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) raise(error);
  // Cairo may hold back drawing, so it has to be flushed before row reads the memory.
  cairo_surface_flush(image.surface());
  return image;
}

Image Image::loadPng(const std::filesystem::path& file) {
  return within(file.string(), [&] { return Image(cairo_image_surface_create_from_png(file.c_str())); });
}

int Image::width() const { return cairo_image_surface_get_width(surface()); }

int Image::height() const { return cairo_image_surface_get_height(surface()); }

uint32_t* Image::row(int y) const {
  // The stride is in bytes and may exceed four times the width, so the offset is added before the
  // cast.
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface());
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface()) + y * stride);
}

PixelRect Image::inkBounds() const {
  const int columns = width();
  // The edges start inside out, and `right` and `bottom` are exclusive. One visible pixel at (5,
  // 7), away from the borders, gives {4, 6, 3, 3}; a `right` still at 0 means that nothing was
  // visible.
  int left = columns, right = 0, top = height(), bottom = 0;
  for (int y = 0; y < height(); ++y) {
    const uint32_t* pixels = row(y);
    for (int x = 0; x < columns; ++x) {
      if (pixels[x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) return {0, 0, 1, 1};
  // One clear pixel all round keeps the edge smooth when the picture is turned.
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  return {left, top, std::min(right + 1, columns) - left, std::min(bottom + 1, height()) - top};
}

// Rows are copied without a bounds check, so `rect` must lie inside the picture, as the result of
// inkBounds does.
Image Image::cropped(const PixelRect& rect) const {
  Image result(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) std::copy_n(row(rect.y + y) + rect.x, rect.width, result.row(y));
  cairo_surface_mark_dirty(result.surface());
  return result;
}

// The target needs `border` free pixels on all sides, because nothing is clipped: a source 10 wide
// at x = 5 with border 2 fills columns 3 to 16. The source must have at least one pixel.
void Image::paste(const Image& source, int x, int y, int border) {
  const int columns = source.width();
  for (int line = -border; line < source.height() + border; ++line) {
    const uint32_t* from = source.row(std::clamp(line, 0, source.height() - 1));
    uint32_t* to = row(y + line) + x;
    std::fill_n(to - border, border, from[0]);
    std::copy_n(from, columns, to);
    std::fill_n(to + columns, border, from[columns - 1]);
  }
  cairo_surface_mark_dirty(surface());
}

Canvas Image::canvas() { return {cairo_create(surface()), cairo_destroy}; }

std::string Image::png() const {
  std::string bytes;
  const auto append = [](void* out, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface(), append, &bytes)) throw ArtError("cannot be encoded as PNG");
  return bytes;
}

std::string Image::jpeg() const {
  std::vector<uint8_t> rgb;
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      // Takes red, green and blue and drops alpha. As the colours are premultiplied, see-through
      // areas come out as if laid on black.
      for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel(x, y) >> shift));
    }
  }
  std::string bytes;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_jpg_to_func(append, &bytes, width(), height(), 3, rgb.data(), kJpegQuality)) {
    throw ArtError("cannot be encoded as JPEG");
  }
  return bytes;
}

}  // namespace lumora::assets
