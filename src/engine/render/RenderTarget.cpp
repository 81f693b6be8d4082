/*
 * Wraps a colour texture and a stencil buffer of equal size in one framebuffer, and deletes the
 * framebuffer and the stencil with the object.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace lumora {

RenderTarget::RenderTarget(PixelSize size) : texture_(size, Texture::Format::kColor) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.handle(), 0);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  // Whatever was bound before is bound again, so a target can be made in the middle of a frame.
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

RenderTarget::~RenderTarget() {
  // A renderer exists only while there is a context, which these deletes need.
  if (!Renderer::currentOrNull()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
}

}  // namespace lumora
