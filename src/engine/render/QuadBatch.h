// Collects quads and hands them to the graphics card in as few draw calls as pays.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "engine/render/Paint.h"

namespace lumora {

class Texture;

struct Corner {
  Vec2 position;
  /// Fractions of the texture, from its first row.
  Vec2 uv;
};

/// Corners in order around the edge. A triangle repeats its last one.
using Quad = std::array<Corner, 4>;

/// How a quad falls on the screen.
struct Footprint {
  /// The share of the view that it may cover.
  float coverage = 0;
  /// Whether it is drawn small enough for mipmaps to matter.
  bool shrunk = false;
};

/// One call draws from several textures, and mixes normal, additive and grey quads freely.
class QuadBatch {
 public:
  QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  ~QuadBatch();

  void add(Texture& texture, const Quad& quad, const Paint& paint, Footprint footprint);
  void flush();

  /// These three take effect on the quads that are waiting, too: flush first.
  void setView(Size view) { view_ = view; }
  /// Pixels no more opaque than this are not drawn at all. Negative: off.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  void setHue(const std::optional<HueShift>& hue) { hue_ = hue; }

  /// Draw calls so far.
  uint64_t drawCalls() const { return drawCalls_; }

  /// Links every program that a draw may link from the shader files along the search paths, draws a white picture
  /// through each from every slot that a draw samples, and greyed where it greys, and deletes them again: for shaders
  /// that are not in use yet. Throws when one does not link or leaves one of those dark. Needs the context of the
  /// renderer.
  static void checkShaders();

 private:
  static constexpr int kMaxTextures = 8;

  struct Vertex {
    Corner corner;
    /// Premultiplied.
    Color color;
    uint8_t slot;
    uint8_t gray;
    /// Cards want each vertex on a four-byte boundary.
    uint16_t padding = 0;
  };
  struct Program {
    unsigned handle = 0;
    int viewScale = -1;
    int threshold = -1;
    int hue = -1;
    int bright = -1;
  };

  /// Each can do all that those before it can, at a higher price for every pixel.
  enum Shading { kCopy, kTint, kGray, kAlphaTest, kHue, kShadingCount };

  int slotFor(Texture& texture, float coverage);
  /// Puts the textures in order of their kinds, so that a call from the same kinds of texture always samples them
  /// alike, whichever came first.
  void orderSlots();
  const Program& program();

  std::vector<Vertex> vertices_;
  std::array<unsigned, kMaxTextures> textures_{};
  std::array<uint8_t, kMaxTextures> kinds_{};
  int textureCount_ = 0;
  float coverage_ = 0;
  Shading shading_ = kCopy;
  bool intoAlpha_ = false;
  Size view_;
  float alphaThreshold_ = -1;
  std::optional<HueShift> hue_;

  /// By texture count and shading; each is compiled at its first use.
  Program programs_[kMaxTextures][kShadingCount];
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  uint64_t drawCalls_ = 0;
};

}  // namespace lumora
