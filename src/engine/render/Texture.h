// Pixels for the graphics card. Nothing is decoded or uploaded before the first draw, so a run without a window pays
// for neither.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace lumora {

class Decoding;
class PictureLoader;

class Texture {
 public:
  enum class Format {
    kColor,
    /// White with one coverage value a pixel, for glyphs.
    kCoverage,
  };

  /// Throws a ResourceError when the file does not begin like a picture.
  explicit Texture(std::filesystem::path file);
  /// One that is written or drawn into.
  Texture(PixelSize size, Format format) : size_(size), format_(format) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() { unload(); }

  PixelSize size() const { return size_; }

  /// The GL name, uploading first when needed. A file that fails to decode is reported and draws as nothing.
  unsigned handle();
  /// Has the file decoded in the background, for a draw to come.
  void prefetch(PictureLoader& loader);
  /// Whether a draw may take handle() now. When a draw need not wait, the file is sent to be decoded meanwhile, and
  /// once decoded goes on to the card in bands, no more in a frame than the renderer's share (a backdrop with its
  /// mipmaps would take a frame's time and more at once).
  bool isDrawable();
  /// Sends on as much of a decoded file as the frame's share allows; whether it is all on the card.
  bool uploadSome();
  /// Whether the file is being decoded in the background, or waits to be uploaded.
  bool isDecoding() const { return decoding_ != nullptr || upload_ != nullptr; }
  /// Whether the file has been decoded in the background, and waits to be uploaded.
  bool isDecoded() const;
  /// Waits for the background to finish decoding.
  void waitForDecoding();
  /// Replaces a block of a coverage texture.
  void write(int x, int y, PixelSize block, std::span<const uint8_t> coverage);
  /// Frees the card's copy, and any decoded pixels; a file's come back at the next draw.
  void unload();
  bool isLoaded() const { return handle_ != 0; }
  /// Textures of one kind are sampled alike: the same format, filter and whether each side is a power of two. A
  /// software card compiles a shader for every order of kinds that one call draws from. Valid once uploaded.
  uint8_t samplingKind() const;

  /// The renderer's frame number at the last draw.
  uint64_t lastDrawn = 0;

 private:
  /// The pixels of a file on their way to the card, level by level and row by row, with the name that they go to.
  struct Upload {
    unsigned name = 0;
    std::vector<Bitmap> levels;
    size_t level = 0;
    /// Whether the card has made room for the level, which goes in rows.
    bool made = false;
    int row = 0;
  };

  void uploadFile();
  void beginUpload();
  /// Uploads rows of the level on its way until `bytes` are spent or the file is whole, and then takes it as loaded.
  void continueUpload(size_t bytes);

  std::filesystem::path file_;
  PixelSize size_;
  Format format_ = Format::kColor;
  unsigned handle_ = 0;
  size_t bytes_ = 0;
  bool mipmapped_ = false;
  std::shared_ptr<Decoding> decoding_;
  std::unique_ptr<Upload> upload_;
};

}  // namespace lumora
