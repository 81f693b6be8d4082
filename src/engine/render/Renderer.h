// What nodes draw with: textured and plain shapes in world points, and the ways of clipping them.
#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"
#include "base/Service.h"
#include "engine/render/Paint.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"

namespace lumora {

class RenderTarget;

/// A block of a texture, in fractions from its first row and column.
struct UvRect {
  float left = 0;
  float top = 0;
  float right = 1;
  float bottom = 1;

  /// The point at these fractions from the bottom left.
  constexpr Vec2 at(Vec2 f) const { return {left + (right - left) * f.x, bottom + (top - bottom) * f.y}; }
};

/// What two rectangles share; of no size when they lie apart.
Rect intersection(const Rect& a, const Rect& b);

/// Exists only while there is a GL context. Clips nest, and each begin or push needs its end or pop.
class Renderer : public Service<Renderer> {
 public:
  /// As an alpha threshold: transparent pixels count too.
  static constexpr float kWholeShapes = -1;

  Renderer();
  ~Renderer();

  /// Starts a black frame that shows `view` points on `pixels`, in the window or in `target`.
  void beginFrame(Size view, PixelSize pixels, RenderTarget* target = nullptr);
  void endFrame();
  /// The frame just drawn.
  Bitmap readPixels() const;

  void drawRect(Texture& texture, const Transform& transform, const Rect& rect, const UvRect& uv, const Paint& paint);
  /// A convex shape.
  void drawPolygon(Texture& texture, const Transform& transform, std::span<const Corner> corners, const Paint& paint);
  void fillRect(const Transform& transform, const Rect& rect, const Paint& paint);
  void fillPolygon(const Transform& transform, std::span<const Vec2> points, const Paint& paint);

  /// Keeps drawing inside an upright rectangle of the world.
  void pushScissor(const Rect& world);
  void popScissor();

  /// What is drawn next makes the mask, wherever it is more opaque than the threshold.
  void beginMask(float alphaThreshold, bool inverted);
  /// What is drawn next shows only inside the mask, or only outside an inverted one.
  void beginMasked();
  void endMasked();

  /// Clears the target and draws `view` points into it until popTarget(), free of the clips outside.
  void pushTarget(RenderTarget& target, Size view);
  void popTarget();

  /// For everything that is drawn until it is set again.
  void setHue(const std::optional<HueShift>& hue) {
    flush();
    batch_.setHue(hue);
  }

  /// Sends the waiting shapes off. Needed only before changing a texture that they use.
  void flush() { batch_.flush(); }

  float pixelsPerPoint() const { return surfaces_.back().pixelsPerPoint().y; }
  /// The nearest corner of a pixel.
  Vec2 snapToPixel(Vec2 world) const;

  uint64_t frameNumber() const { return frameNumber_; }
  /// Of the last frame.
  int drawCalls() const { return static_cast<int>(batch_.drawCalls() - drawCallsBefore_); }
  size_t textureBytes() const { return textureBytes_; }
  /// Textures that the last frame left out, as they were still being decoded or waited for their turn to upload.
  int picturesOnTheirWay() const { return picturesOnTheirWay_; }
  /// Of those, the ones that an earlier frame drew: freed since, and needed again.
  int picturesOnTheirWayAgain() const { return picturesOnTheirWayAgain_; }
  /// Whether this frame may hand the card another decoded picture. It hands over a few megabytes at most, so that
  /// several sheets that arrive together spread over frames.
  bool mayUpload() const { return uploadedThisFrame_ < kUploadsPerFrame; }

 private:
  friend class Texture;

  /// The window or a render target, with the clips in force on it.
  struct Surface {
    unsigned framebuffer = 0;
    Size view;
    PixelSize pixels;
    Rect scissor{{}, view};
    int masks = 0;

    Vec2 pixelsPerPoint() const { return {pixels.width / view.width, pixels.height / view.height}; }
  };

  void submit(Texture& texture, const Quad& quad, const Paint& paint);
  void beginSurface(const Surface& surface, float alpha);
  void applySurface();
  void applyScissor();
  void applyMasks();

  static constexpr size_t kUploadsPerFrame = size_t{6} << 20;

  bool hasMipmaps_ = false;
  size_t textureBytes_ = 0;
  QuadBatch batch_;
  Texture white_{{1, 1}, Texture::Format::kCoverage};
  std::vector<Surface> surfaces_;
  std::vector<Rect> outerScissors_;
  uint64_t frameNumber_ = 0;
  uint64_t drawCallsBefore_ = 0;
  int picturesOnTheirWay_ = 0;
  int picturesOnTheirWayAgain_ = 0;
  size_t uploadedThisFrame_ = 0;
};

}  // namespace lumora
