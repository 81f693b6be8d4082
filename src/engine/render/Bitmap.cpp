#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "base/Errors.h"
#include "base/Files.h"

namespace lumora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr uint32_t kMaxSide = 8192;
constexpr uint32_t kPngSignature = 0x89504E47;
constexpr int kPngSizeOffset = 16;
constexpr uint32_t kJpegSignature = 0xFFD8;

struct Header {
  uint32_t width = 0;
  uint32_t height = 0;
  const char* format = nullptr;
};

/// A JPEG is whole when its last scan ends with the end-of-image marker. Neither marker can stand inside a scan's
/// coded data.
bool isCutJpeg(std::string_view bytes) {
  constexpr std::string_view kJpegStart = "\xFF\xD8";
  constexpr std::string_view kScanStart = "\xFF\xDA";
  constexpr std::string_view kImageEnd = "\xFF\xD9";
  if (!bytes.starts_with(kJpegStart)) return false;
  const size_t scan = bytes.rfind(kScanStart);
  return scan == std::string_view::npos || bytes.find(kImageEnd, scan) == std::string_view::npos;
}

uint32_t readBigEndian(std::istream& in, int bytes) {
  uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(in.get());
  return value;
}

bool startsJpegFrame(uint32_t marker) {
  return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

Header readJpegHeader(std::istream& in) {
  while (in) {
    const uint32_t marker = readBigEndian(in, 2);
    const uint32_t length = readBigEndian(in, 2);
    if (length < 2) break;
    if (startsJpegFrame(marker)) {
      in.ignore(1);  // The sample precision.
      const uint32_t height = readBigEndian(in, 2);
      return {readBigEndian(in, 2), height, "JPG"};
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return {};
}

Header readHeader(const std::filesystem::path& file) {
  // A pipe planted where a downloaded picture belongs would hold the frame until something is written into it.
  std::error_code missing;
  const std::filesystem::file_status status = std::filesystem::status(file, missing);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw ResourceError(file.string(), "not a plain file");
  }
  std::ifstream in(file, std::ios::binary);
  Header header;
  if (readBigEndian(in, 4) == kPngSignature) {
    in.seekg(kPngSizeOffset);
    header = {readBigEndian(in, 4), readBigEndian(in, 4), "PNG"};
  } else if (readBigEndian(in.seekg(0), 2) == kJpegSignature) {
    header = readJpegHeader(in);
  }
  if (!in || !header.format) throw ResourceError(file.string(), "not a PNG or JPEG picture");
  if (header.width == 0 || header.height == 0 || header.width > kMaxSide || header.height > kMaxSide) {
    throw ResourceError(file.string(), "the picture is empty or too large");
  }
  return header;
}

Surface surfaceOver(const Bitmap& bitmap) {
  constexpr int kBytes = sizeof(Color);
  const auto [width, height] = bitmap.size;
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), width, height, kBytes * 8,
                                             width * kBytes, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace

void Bitmap::prepareDecoders() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

PixelSize Bitmap::measure(const std::filesystem::path& file) {
  const Header header = readHeader(file);
  return {static_cast<int>(header.width), static_cast<int>(header.height)};
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
  const char* format = readHeader(file).format;
  Surface rgba(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, format), SDL_FreeSurface);
  // Fresh memory for a copy of a large sheet costs as much as decoding it, so none is made or kept needlessly.
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) throw ResourceError(file.string(), SDL_GetError());

  // Rows of four-byte pixels have no padding.
  const auto* first = static_cast<const Color*>(rgba->pixels);
  const PixelSize size{rgba->w, rgba->h};
  return {size, {first, first + size.area()}};
}

Bitmap Bitmap::loadWhole(const std::filesystem::path& file) {
  Bitmap bitmap = load(file);
  if (isCutJpeg(readFile(file).value_or(""))) throw ResourceError(file.string(), "is cut short");
  return bitmap;
}

bool Bitmap::isDark() const {
  constexpr uint8_t kDarkest = 255 / 8;
  return std::ranges::none_of(pixels, [](Color pixel) { return std::max({pixel.r, pixel.g, pixel.b}) > kDarkest; });
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
  const Surface surface = surfaceOver(*this);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::saveJpeg(const std::filesystem::path& file) const {
  constexpr int kQuality = 90;
  // A JPEG of this quality is far smaller than the pixels it is made of; the room to spare covers its headers.
  constexpr size_t kHeaderRoom = 65536;
  const Surface surface = surfaceOver(*this);
  if (!surface) return false;
  std::string bytes(pixels.size() * sizeof(Color) + kHeaderRoom, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> memory(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!memory || IMG_SaveJPG_RW(surface.get(), memory.get(), 0, kQuality) != 0) return false;
  bytes.resize(static_cast<size_t>(SDL_RWtell(memory.get())));
  // Written as every file of the game is: for the player alone, never through a link at its name.
  return writeFileAtomic(file, bytes);
}

}  // namespace lumora
