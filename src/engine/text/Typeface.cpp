#include "engine/text/Typeface.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H
#include FT_SYNTHESIS_H

#include "base/Errors.h"

namespace lumora {
namespace {

constexpr const char* kFontDirectories[] = {
    "/usr/share/fonts/opentype/noto/", "/usr/share/fonts/noto-cjk/", "/usr/share/fonts/google-noto-cjk/",
    "/usr/share/fonts/truetype/ancient-scripts/", "/usr/share/fonts/gdouros-symbola/"};
// The collections hold the Japanese, Korean, simplified and traditional forms in this order.
constexpr FT_Long kSimplifiedChineseFace = 2;

FT_F26Dot6 toFixed(float pixels) { return std::lround(pixels * 64); }

constexpr const char* kSystemRegular = "NotoSerifCJK-Regular.ttc";
constexpr const char* kSystemBold = "NotoSerifCJK-Bold.ttc";
// Emoji and symbols that the CJK faces lack, in one weight; bold is made from it. Packaged with and without hinting.
constexpr const char* kFallbackFiles[] = {"Symbola_hint.ttf", "Symbola.ttf"};

std::optional<std::string> installedFont(const std::string& file) {
  for (const char* directory : kFontDirectories) {
    std::error_code error;
    if (std::filesystem::is_regular_file(directory + file, error)) return directory + file;
  }
  return std::nullopt;
}

std::string findFont(const std::string& file) {
  if (auto path = installedFont(file)) return *path;
  throw ResourceError(file, "the font is not installed (package fonts-noto-cjk)");
}

FT_Face openFace(FT_Library library, const std::string& path, FT_Long index = kSimplifiedChineseFace) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), index, &face) != 0) {
    throw ResourceError(path, "the font cannot be read");
  }
  return face;
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap result{{static_cast<int>(source.width), static_cast<int>(source.rows)}, glyph.left, glyph.top};
  for (int y = 0; y < result.size.height; ++y) {
    const unsigned char* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
    result.coverage.insert(result.coverage.end(), row, row + source.width);
  }
  return result;
}

}  // namespace

/// The collections are found at once, so that a missing font stops the start, but opened for the first text, as that
/// takes milliseconds and the first frame may have none.
struct Typeface::Faces {
  ~Faces() {
    if (!library) return;
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  Faces& opened() {
    if (bold) return *this;
    if (!library) {
      FT_Init_FreeType(&library);
      FT_Stroker_New(library, &stroker);
    }
    if (!regular) regular = openFace(library, regularFile);
    bold = openFace(library, boldFile);
    return *this;
  }

  FT_Face weight(bool isBold, bool isSystem) {
    Faces& faces = opened();
    if (!isSystem) return isBold ? faces.bold : faces.regular;
    if (!systemOpened) openSystem();
    return isBold ? systemBold : systemRegular;
  }

  /// Only when a label first asks for it. Where it is not installed, the game's own face stands in.
  void openSystem() {
    systemOpened = true;
    const auto regularPath = installedFont(kSystemRegular);
    const auto boldPath = installedFont(kSystemBold);
    systemRegular = regularPath ? openFace(library, *regularPath) : regular;
    systemBold = boldPath ? openFace(library, *boldPath) : bold;
  }

  /// The asked face when it has the character, else the fallback when that has it, else the asked face, which draws
  /// its box for a character that no face has.
  FT_Face drawing(char32_t character, bool isBold, bool isSystem) {
    const FT_Face asked = weight(isBold, isSystem);
    if (FT_Get_Char_Index(asked, character) != 0) return asked;
    if (!fallbackOpened) openFallback();
    return fallback && FT_Get_Char_Index(fallback, character) != 0 ? fallback : asked;
  }

  /// Only when a text first needs it. Where it is not installed, such characters keep their boxes.
  void openFallback() {
    fallbackOpened = true;
    for (const char* file : kFallbackFiles) {
      if (const auto path = installedFont(file)) {
        fallback = openFace(library, *path, 0);
        return;
      }
    }
  }

  std::string regularFile = findFont("NotoSansCJK-Regular.ttc");
  std::string boldFile = findFont("NotoSansCJK-Bold.ttc");
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
  bool systemOpened = false;
  FT_Face systemRegular = nullptr;
  FT_Face systemBold = nullptr;
  bool fallbackOpened = false;
  FT_Face fallback = nullptr;
};

Typeface::Typeface() : faces_(std::make_unique<Faces>()) {}

Typeface::~Typeface() = default;

float Typeface::advance(char32_t character, bool bold, bool system) const {
  const FT_Face face = faces_->drawing(character, bold, system);
  FT_Fixed units = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
  return static_cast<float>(units) / face->units_per_EM;
}

GlyphBitmap Typeface::rasterize(const GlyphKey& key) {
  const FT_Face face = faces_->drawing(key.character, key.bold, key.system);
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face, 0, toFixed(key.size), 0, 0) != 0 ||
      FT_Load_Char(face, key.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const bool thickened = key.bold && faces_->fallback != nullptr && face == faces_->fallback;
  if (thickened) FT_GlyphSlot_Embolden(face->glyph);
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (key.outline > 0) {
    FT_Stroker_Set(faces_->opened().stroker, toFixed(key.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    FT_Glyph_StrokeBorder(&glyph, faces_->opened().stroker, /*inside=*/false, /*destroy=*/true);
  }
  GlyphBitmap bitmap;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace lumora
