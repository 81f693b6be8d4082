// Pixels in main memory, and the picture files that they come from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/Color.h"

namespace lumora {

struct PixelSize {
  int width = 0;
  int height = 0;

  size_t area() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
  bool operator==(const PixelSize&) const = default;
};

/// Rows go from the top down.
struct Bitmap {
  /// Decodes a PNG or JPEG file, whatever its name says. Throws a ResourceError.
  static Bitmap load(const std::filesystem::path& file);
  /// As load(), but also refuses a JPEG cut short, whose missing rows load() fills with grey.
  static Bitmap loadWhole(const std::filesystem::path& file);
  /// Readies the decoders, which is not safe to do on two threads at once: call it before load() runs on another.
  static void prepareDecoders();
  /// As load(), but reads the header only.
  static PixelSize measure(const std::filesystem::path& file);

  bool savePng(const std::filesystem::path& file) const;
  /// As writeFileAtomic() writes its files.
  bool saveJpeg(const std::filesystem::path& file) const;
  Color at(int x, int y) const { return pixels.at(static_cast<size_t>(y) * size.width + x); }
  /// Whether no pixel has more light in it than an eighth of white, whatever its alpha: a player sees nothing there.
  bool isDark() const;

  PixelSize size;
  std::vector<Color> pixels;
};

}  // namespace lumora
