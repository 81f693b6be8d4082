/*
 * Brings pixels into OpenGL ES textures, either at once or in shares spread over several frames.
 * handle() is the way that does not wait for a later frame: it makes an empty texture, finishes an
 * upload that has begun, or decodes and sends a file. isDrawable() and uploadSome() instead spend
 * what is left of the frame's share and report whether the texture is complete. handle_ stays 0
 * until then on that path. The renderer's byte counts are kept in step, so that unload() gives
 * back what was charged.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include <GLES2/gl2.h>

#include "base/Runtime.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Renderer.h"

namespace lumora {
namespace {

constexpr size_t kCoverageBytes = 2;

void allocate(GLenum format, PixelSize size, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
}

// Clamped edges and a filter without mipmaps are what OpenGL ES 2 asks of a texture whose sides
// are no powers of two; the default settings would leave it incomplete, and it would sample as
// black. The new texture stays bound, and the callers' next GL calls rely on that.
unsigned newTextureName() {
  unsigned name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

}  // namespace

// file_ is declared before size_ and so is initialised first; the parameter has been moved from by
// the time the file is measured.
Texture::Texture(std::filesystem::path file) : file_(std::move(file)), size_(Bitmap::measure(file_)) {}

unsigned Texture::handle() {
  if (handle_) return handle_;
  if (upload_) {
    // Without a limit the loop runs through the last level and sets handle_. It also does the
    // counting, hence the return before the sums below.
    continueUpload(SIZE_MAX);
    return handle_;
  }
  handle_ = newTextureName();
  if (file_.empty()) {
    const bool coverage = format_ == Format::kCoverage;
    allocate(coverage ? GL_LUMINANCE_ALPHA : GL_RGBA, size_, nullptr);
    bytes_ = size_.area() * (coverage ? kCoverageBytes : sizeof(Color));
  } else {
    uploadFile();
    Renderer::current().uploadedThisFrame_ += bytes_;
  }
  Renderer::current().textureBytes_ += bytes_;
  return handle_;
}

void Texture::prefetch(PictureLoader& loader) {
  if (!file_.empty() && !handle_ && !decoding_) decoding_ = loader.start(file_);
}

bool Texture::isDrawable() {
  if (handle_ || file_.empty()) return true;
  PictureLoader* loader = PictureLoader::currentOrNull();
  // Without a loader, or when draws wait, true sends the caller on to handle(), which uploads the
  // file on the spot.
  if (!loader || loader->drawsWait()) return true;
  prefetch(*loader);
  return decoding_->isDone() && uploadSome();
}

bool Texture::uploadSome() {
  if (handle_) return true;
  if (!isDecoded() && !upload_) return false;
  Renderer& renderer = Renderer::current();
  if (!renderer.mayUpload()) return false;
  continueUpload(Renderer::kUploadsPerFrame - renderer.uploadedThisFrame_);
  return handle_ != 0;
}

void Texture::beginUpload() {
  upload_ = std::make_unique<Upload>();
  // decoding_ is emptied before take() runs, so a decode that fails is not taken twice. It leaves
  // no levels, and one transparent pixel then stands in; size_ keeps the measured size, so layouts
  // do not change.
  runtime().errors.guard([&] { upload_->levels = std::exchange(decoding_, nullptr)->take(); });
  Mipmaps& levels = upload_->levels;
  if (levels.empty()) levels.push_back({{1, 1}, {kTransparent}});
  mipmapped_ = Renderer::current().hasMipmaps_ && levels.size() > 1;
  // Levels that the card will not use are dropped here, so that they are neither sent nor counted.
  if (!mipmapped_) levels.resize(1);
  upload_->name = newTextureName();
  if (mipmapped_) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::continueUpload(size_t bytes) {
  if (!upload_) beginUpload();
  Renderer& renderer = Renderer::current();
  Upload& upload = *upload_;
  glBindTexture(GL_TEXTURE_2D, upload.name);
  // write() leaves the alignment at 1; rows of four-byte pixels fit 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  size_t spent = 0;
  while (upload.level < upload.levels.size() && spent < bytes) {
    const Bitmap& bitmap = upload.levels[upload.level];
    const size_t rowBytes = static_cast<size_t>(bitmap.size.width) * sizeof(Color);
    const size_t levelBytes = rowBytes * bitmap.size.height;
    const auto level = static_cast<GLint>(upload.level);
    if (!upload.made) {
      // A level that fits in what is left goes at once. Room for a larger one is made in a frame of its own: the card
      // clears it, which costs about as much as filling it.
      const bool whole = levelBytes <= bytes - spent;
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.size.width, bitmap.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   whole ? bitmap.pixels.data() : nullptr);
      // Making room is charged like sending the pixels, so a level that goes in rows is charged
      // twice against the share. `spent` may pass `bytes` here, which ends the loop.
      spent += levelBytes;
      whole ? ++upload.level : upload.made = true;
      continue;
    }
    // At least one row goes, so that each call makes progress even when less than a row is left.
    // With 1000 bytes for a level of 20 by 20 pixels, 1600 bytes in all, the first call only makes
    // room. The next sends 1000 / 80 = 12 rows and, with 40 bytes left, one more; the call after
    // that sends the last 7.
    const int rows =
        static_cast<int>(std::clamp<size_t>((bytes - spent) / rowBytes, 1, bitmap.size.height - upload.row));
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, upload.row, bitmap.size.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data() + static_cast<size_t>(upload.row) * bitmap.size.width);
    spent += rows * rowBytes;
    upload.row += rows;
    if (upload.row == bitmap.size.height) {
      ++upload.level;
      upload.made = false;
      upload.row = 0;
    }
  }
  renderer.uploadedThisFrame_ += spent;
  if (upload.level < upload.levels.size()) return;
  // Only a complete texture gets its handle. Until then upload_ remembers level and row, and the
  // next call goes on from there.
  handle_ = upload.name;
  bytes_ = 0;
  for (const Bitmap& bitmap : upload.levels) bytes_ += bitmap.size.area() * sizeof(Color);
  renderer.textureBytes_ += bytes_;
  upload_.reset();
}

bool Texture::isDecoded() const { return (decoding_ && decoding_->isDone()) || upload_ != nullptr; }

void Texture::waitForDecoding() {
  if (decoding_) decoding_->wait();
}

void Texture::uploadFile() {
  Mipmaps levels;
  runtime().errors.guard([&] {
    // Pixels from the background are used when there are some; otherwise the file is decoded here,
    // while the draw waits.
    const auto decoding = std::exchange(decoding_, nullptr);
    levels = decoding ? decoding->take() : decodeWithMipmaps(file_);
  });
  if (levels.empty()) levels.push_back({{1, 1}, {kTransparent}});
  mipmapped_ = Renderer::current().hasMipmaps_ && levels.size() > 1;
  // Set first, so that the card makes room for all the levels at once, and need not copy the first one over later.
  if (mipmapped_) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  bytes_ = 0;
  for (size_t level = 0; level < (mipmapped_ ? levels.size() : 1); ++level) {
    const Bitmap& bitmap = levels[level];
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, bitmap.size.width, bitmap.size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    bytes_ += bitmap.size.area() * sizeof(Color);
  }
}

// One bit for each trait. A colour texture with mipmaps, 256 wide and 300 high, gives 2 + 4 = 6; a
// coverage texture of 256 by 256 gives 1 + 4 + 8 = 13. Uploading settles mipmapped_, and with it
// bit 1.
uint8_t Texture::samplingKind() const {
  const auto flag = [](bool on, int bit) { return static_cast<uint8_t>(on ? 1u << bit : 0u); };
  return static_cast<uint8_t>(flag(format_ == Format::kCoverage, 0) | flag(mipmapped_, 1) |
                              flag(std::has_single_bit(static_cast<unsigned>(size_.width)), 2) |
                              flag(std::has_single_bit(static_cast<unsigned>(size_.height)), 3));
}

void Texture::write(int x, int y, PixelSize block, std::span<const uint8_t> coverage) {
  // Luminance and alpha alike make premultiplied white, which needs no shader of its own.
  std::vector<uint8_t> pairs(coverage.size() * kCoverageBytes);
  // Each value is written twice: pairs 4 and 5 both come from coverage[2].
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = coverage[i / kCoverageBytes];
  glBindTexture(GL_TEXTURE_2D, handle());
  // Rows are two bytes a pixel, so a block 3 wide has rows of 6 bytes, which an alignment of 4
  // would read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, block.width, block.height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                  pairs.data());
}

void Texture::unload() {
  // Without a renderer the context has gone, and the texture with it.
  Renderer* renderer = Renderer::currentOrNull();
  if (renderer && handle_) {
    glDeleteTextures(1, &handle_);
    renderer->textureBytes_ -= bytes_;
  }
  // An unfinished upload has a name of its own, but its bytes have not been added to textureBytes_
  // yet, so there is nothing to subtract.
  if (renderer && upload_) glDeleteTextures(1, &upload_->name);
  // file_ and size_ stay, so handle() can begin again. A texture without a file gets its room
  // back, but not what was written into it.
  handle_ = 0;
  upload_.reset();
  decoding_.reset();
}

}  // namespace lumora
