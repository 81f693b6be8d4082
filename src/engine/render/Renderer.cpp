/*
 * Turns shapes given in world points into quads for the batch, and keeps the clips and targets
 * they are drawn under. Drawing calls end in submit(), which drops what cannot show and adds the
 * rest to the batch. The last of a stack of surfaces is the current one, with its own scissor and
 * count of masks. Quads wait in the batch, so a change of scissor, mask or target flushes first,
 * or they would be drawn under the new state.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>

#include <GLES2/gl2.h>

#include "engine/render/RenderTarget.h"

namespace lumora {
namespace {

// Each level of masks owns one bit of the stencil buffer.
constexpr int kMaxMasks = 8;
constexpr GLuint kAllBits = 0xFF;
constexpr uint8_t kOpaque[] = {255};

bool canMipmapAnySize() {
  const auto has = [](GLenum name, const char* part) {
    return std::strstr(reinterpret_cast<const char*>(glGetString(name)), part) != nullptr;
  };
  // Plain OpenGL ES 2 mipmaps only textures whose sides are powers of two; the extension or a
  // later version lifts that.
  return has(GL_EXTENSIONS, "GL_OES_texture_npot") || !has(GL_VERSION, "OpenGL ES 2");
}

/// Whether an edge gets so few pixels for its texels that the card would turn to a smaller mipmap level.
bool isShrunk(const Corner& from, const Corner& to, PixelSize texture, float pixelsPerPoint) {
  const Vec2 pixels = (to.position - from.position) * pixelsPerPoint;
  const Vec2 texels = Size(texture.width, texture.height).at(to.uv - from.uv);
  // Lengths are compared squared, so the bar is about 1.41 texels per pixel: over 100 pixels, 150
  // texels count as shrunk (22500 > 20000) and 140 do not (19600).
  return texels.x * texels.x + texels.y * texels.y > 2 * (pixels.x * pixels.x + pixels.y * pixels.y);
}

}  // namespace

Rect intersection(const Rect& a, const Rect& b) {
  const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 high{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
  // Rectangles that lie apart would give a negative size, which is held at zero.
  return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Renderer::Renderer() : hasMipmaps_(canMipmapAnySize()) {
  glDisable(GL_DITHER);
  white_.write(0, 0, {1, 1}, kOpaque);
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size view, PixelSize pixels, RenderTarget* target) {
  // An exception may have cut the last frame short inside a clip.
  flush();
  surfaces_.clear();
  outerScissors_.clear();
  ++frameNumber_;
  picturesOnTheirWay_ = 0;
  picturesOnTheirWayAgain_ = 0;
  uploadedThisFrame_ = 0;
  drawCallsBefore_ = batch_.drawCalls();
  beginSurface({target ? target->framebuffer() : 0, view, pixels}, 1);
}

// A window's frame is finished by showing it. Off screen nothing else would wait for it, and a software card keeps what
// every frame drew with until someone does.
void Renderer::endFrame() {
  flush();
  if (surfaces_.front().framebuffer != 0) glFinish();
}

Bitmap Renderer::readPixels() const {
  const PixelSize size = surfaces_.front().pixels;
  Bitmap bitmap{size, std::vector<Color>(size.area())};
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const auto row = [&](int y) { return bitmap.pixels.data() + static_cast<size_t>(y) * size.width; };
  // GL hands over the bottom row first, so rows trade places from the outside in. With an odd
  // height the middle row stays put.
  for (int y = 0; y < size.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.height - 1 - y));
  return bitmap;
}

void Renderer::drawRect(Texture& texture, const Transform& transform, const Rect& rect, const UvRect& uv,
                        const Paint& paint) {
  submit(texture,
         {{{transform.apply(Vec2{rect.x, rect.y}), {uv.left, uv.bottom}},
           {transform.apply(Vec2{rect.right(), rect.y}), {uv.right, uv.bottom}},
           {transform.apply(Vec2{rect.right(), rect.top()}), {uv.right, uv.top}},
           {transform.apply(Vec2{rect.x, rect.top()}), {uv.left, uv.top}}}},
         paint);
}

void Renderer::drawPolygon(Texture& texture, const Transform& transform, std::span<const Corner> corners,
                           const Paint& paint) {
  const auto placed = [&](size_t index) {
    const Corner& corner = corners[std::min(index, corners.size() - 1)];
    return Corner{transform.apply(corner.position), corner.uv};
  };
  // A fan around the first corner, two triangles to a quad. Five corners give 0-1-2-3 and 0-3-4-4,
  // where placed() repeats the last one to fill up the quad. Fewer than three corners draw
  // nothing.
  for (size_t i = 1; i + 1 < corners.size(); i += 2) {
    submit(texture, {placed(0), placed(i), placed(i + 1), placed(i + 2)}, paint);
  }
}

void Renderer::fillRect(const Transform& transform, const Rect& rect, const Paint& paint) {
  drawRect(white_, transform, rect, {}, paint);
}

void Renderer::fillPolygon(const Transform& transform, std::span<const Vec2> points, const Paint& paint) {
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Corner triangle[] = {{points[0]}, {points[i]}, {points[i + 1]}};
    drawPolygon(white_, transform, triangle, paint);
  }
}

void Renderer::submit(Texture& texture, const Quad& quad, const Paint& paint) {
  if (paint.color.a == 0) return;
  Vec2 low = quad[0].position;
  Vec2 high = low;
  for (const Corner& corner : quad) {
    low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
    high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
  }
  // The bounding box is cut to the scissor, so a turned quad may count for more than it covers,
  // but not for less.
  const Surface& surface = surfaces_.back();
  const float width = std::min(high.x, surface.scissor.right()) - std::max(low.x, surface.scissor.x);
  const float height = std::min(high.y, surface.scissor.top()) - std::max(low.y, surface.scissor.y);
  // Put as a negation so that a NaN size is dropped, too. Coming before the check of the texture,
  // it also keeps pictures outside the clip from counting as on their way.
  if (!(width > 0 && height > 0)) return;
  if (!texture.isDrawable()) {
    ++picturesOnTheirWay_;
    if (texture.lastDrawn > 0) ++picturesOnTheirWayAgain_;
    return;
  }
  texture.lastDrawn = frameNumber_;
  const float density = pixelsPerPoint();
  batch_.add(texture, quad, paint,
             {.coverage = width * height / (surface.view.width * surface.view.height),
              .shrunk = isShrunk(quad[0], quad[1], texture.size(), density) ||
                        isShrunk(quad[1], quad[2], texture.size(), density)});
}

void Renderer::pushScissor(const Rect& world) {
  flush();
  Rect& scissor = surfaces_.back().scissor;
  // One stack serves all surfaces, so a scissor pushed inside a target must be popped before
  // popTarget().
  outerScissors_.push_back(scissor);
  scissor = intersection(scissor, world);
  applyScissor();
}

void Renderer::popScissor() {
  flush();
  surfaces_.back().scissor = outerScissors_.back();
  outerScissors_.pop_back();
  applyScissor();
}

void Renderer::beginMask(float alphaThreshold, bool inverted) {
  flush();
  int& masks = surfaces_.back().masks;
  if (masks == kMaxMasks) throw std::runtime_error("too many clipping nodes inside each other");
  // Inside two other masks this is bit 4, and the count becomes 3. The stencil mask below confines
  // both the clear and the drawing to that bit, which leaves the outer masks whole.
  const GLuint bit = 1u << masks++;
  glEnable(GL_STENCIL_TEST);
  glStencilMask(bit);
  glClearStencil(inverted ? kAllBits : 0);
  glClear(GL_STENCIL_BUFFER_BIT);
  // A normal mask clears its bit to 0 and draws 1; an inverted one clears to 1 and draws 0. Either
  // way 1 means visible, so applyMasks() need not know which kind it was.
  glStencilFunc(GL_ALWAYS, inverted ? 0 : kAllBits, bit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  batch_.setAlphaThreshold(alphaThreshold);
}

void Renderer::beginMasked() {
  flush();
  applyMasks();
}

void Renderer::endMasked() {
  flush();
  // The bit keeps its old value in the buffer, but is no longer tested, and the next beginMask()
  // at this depth clears it.
  --surfaces_.back().masks;
  applyMasks();
}

void Renderer::pushTarget(RenderTarget& target, Size view) {
  flush();
  // The new surface starts with its whole view as scissor and no masks, which is what frees it
  // from the clips outside. Alpha 0 leaves it transparent where nothing is drawn.
  beginSurface({target.framebuffer(), view, target.texture().size()}, 0);
}

void Renderer::popTarget() {
  flush();
  surfaces_.pop_back();
  applySurface();
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
  const Vec2 scale = surfaces_.back().pixelsPerPoint();
  // At 2 pixels per point, 10.3 becomes pixel 21 and so 10.5.
  return {std::round(world.x * scale.x) / scale.x, std::round(world.y * scale.y) / scale.y};
}

void Renderer::beginSurface(const Surface& surface, float alpha) {
  surfaces_.push_back(surface);
  // Must come before the clear, which obeys the scissor and the colour mask left by the surface
  // before.
  applySurface();
  glClearColor(0, 0, 0, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::applySurface() {
  const Surface& surface = surfaces_.back();
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.pixels.width, surface.pixels.height);
  batch_.setView(surface.view);
  applyScissor();
  applyMasks();
}

void Renderer::applyScissor() {
  const Surface& surface = surfaces_.back();
  if (surface.scissor == Rect{{}, surface.view}) return glDisable(GL_SCISSOR_TEST);
  const Vec2 scale = surface.pixelsPerPoint();
  const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
  const GLint left = pixel(surface.scissor.x * scale.x);
  const GLint bottom = pixel(surface.scissor.y * scale.y);
  glEnable(GL_SCISSOR_TEST);
  // Edges are rounded, not the size, so that neighbours meet. At 1.5 pixels per point, a rectangle
  // from 1 to 2 covers pixels 2 to 3; a width rounded by itself would reach 4, into the next one.
  glScissor(left, bottom, pixel(surface.scissor.right() * scale.x) - left,
            pixel(surface.scissor.top() * scale.y) - bottom);
}

void Renderer::applyMasks() {
  const int masks = surfaces_.back().masks;
  // Undoes what beginMask() set for drawing the mask itself: its threshold and the blocked
  // colours.
  batch_.setAlphaThreshold(kWholeShapes);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (masks == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  // With three masks the tested bits are 7: a pixel shows only where all three are 1.
  glStencilFunc(GL_EQUAL, kAllBits, (1u << masks) - 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace lumora
