// A texture that can be drawn into, with a stencil of its own.
#pragma once

#include "engine/render/Texture.h"

namespace lumora {

/// Needs a renderer. Unlike a file's, the texture's first row is the bottom one.
class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size);
  ~RenderTarget();

  Texture& texture() { return texture_; }
  unsigned framebuffer() const { return framebuffer_; }

 private:
  Texture texture_;
  unsigned framebuffer_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace lumora
