// Where frames go: a window, or an off-screen picture whose GL context is made only when a frame is first asked for.
#pragma once

#include <memory>

#include "engine/platform/Window.h"

namespace lumora {

class Renderer;
class Stage;

class Display {
 public:
  explicit Display(std::unique_ptr<Window> window);
  explicit Display(PixelSize offscreenSize);
  ~Display();

  /// Null off screen.
  Window* window() const { return offscreen_ ? nullptr : window_.get(); }
  PixelSize pixelSize() const { return offscreen_ ? *offscreen_ : window_->pixelSize(); }
  /// Off screen only.
  void resize(PixelSize size) { offscreen_ = size; }

  /// Draws a frame without presenting it, and gives the renderer that did.
  Renderer& draw(const Stage& stage);

 private:
  struct Graphics;

  std::optional<PixelSize> offscreen_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace lumora
