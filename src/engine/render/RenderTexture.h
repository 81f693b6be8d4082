// A node that draws other nodes into a texture once, and from then on shows that texture.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace lumora {

class RenderTarget;

/// Anchored at its centre, like a sprite.
class RenderTexture : public Node {
 public:
  explicit RenderTexture(Size size);
  ~RenderTexture() override;

  /// Add here what is to be drawn; (0, 0) is the texture's bottom left corner.
  Node& canvas() { return *canvas_; }
  /// Draws the canvas again before the texture is next shown.
  void invalidate() { stale_ = true; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void redraw(Renderer& renderer);

  Weak<Node> canvas_;
  std::unique_ptr<RenderTarget> target_;
  bool stale_ = true;
};

}  // namespace lumora
