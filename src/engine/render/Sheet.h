// Named frames packed into one texture. Sprite sheets, bitmap fonts and rigs all begin with one.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace lumora {

class ResourceReader;

struct Sheet {
  explicit Sheet(const ResourceReader& file);

  /// Reads the file as the constructor does and decodes its picture, but makes no texture: for files that are not in
  /// use yet. Throws a ResourceError.
  static void check(const ResourceReader& file);

  /// Null when there is no such frame.
  ImagePtr frame(std::string_view name) const;

  std::map<std::string, ImagePtr, std::less<>> frames;
};

}  // namespace lumora
