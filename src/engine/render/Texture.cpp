#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "base/Runtime.h"
#include "engine/render/Renderer.h"

namespace lumora {
namespace {

constexpr size_t kCoverageBytes = 2;

void premultiply(Bitmap& bitmap) {
  for (Color& pixel : bitmap.pixels) {
    if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a, 255};
  }
}

void allocate(GLenum format, PixelSize size, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
}

}  // namespace

Texture::Texture(std::filesystem::path file) : file_(std::move(file)), size_(Bitmap::measure(file_)) {}

unsigned Texture::handle() {
  if (handle_) return handle_;
  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (file_.empty()) {
    const bool coverage = format_ == Format::kCoverage;
    allocate(coverage ? GL_LUMINANCE_ALPHA : GL_RGBA, size_, nullptr);
    bytes_ = size_.area() * (coverage ? kCoverageBytes : sizeof(Color));
  } else {
    uploadFile();
  }
  Renderer::current().textureBytes_ += bytes_;
  return handle_;
}

void Texture::uploadFile() {
  Bitmap bitmap{{1, 1}, {kTransparent}};
  runtime().errors.guard([&] { bitmap = Bitmap::load(file_); });
  premultiply(bitmap);
  allocate(GL_RGBA, bitmap.size, bitmap.pixels.data());
  bytes_ = bitmap.size.area() * sizeof(Color);
  if (Renderer::current().hasMipmaps_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    bytes_ += bytes_ / 3;
  }
}

void Texture::write(int x, int y, PixelSize block, std::span<const uint8_t> coverage) {
  // Luminance and alpha alike make premultiplied white, which needs no shader of its own.
  std::vector<uint8_t> pairs(coverage.size() * kCoverageBytes);
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = coverage[i / kCoverageBytes];
  glBindTexture(GL_TEXTURE_2D, handle());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, block.width, block.height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                  pairs.data());
}

void Texture::unload() {
  // Without a renderer the context has gone, and the texture with it.
  if (Renderer* renderer = Renderer::currentOrNull(); renderer && handle_) {
    glDeleteTextures(1, &handle_);
    renderer->textureBytes_ -= bytes_;
  }
  handle_ = 0;
}

}  // namespace lumora
