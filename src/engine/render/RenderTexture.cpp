/*
 * Keeps a hidden canvas node and shows a picture of it: each draw fits the target to the screen's
 * pixels, redraws the canvas into it if it is stale, and puts the result up as one rectangle.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace lumora {

RenderTexture::RenderTexture(Size size) : canvas_(add<Node>()) {
  canvas_->setVisible(false);
  setAnchorPoint(kAnchorCenter);
  setContentSize(size);
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
  const Size exact = contentSize() * renderer.pixelsPerPoint();
  // Rounded up: 50.3 points at 2 pixels per point need 101 pixels.
  const PixelSize pixels{static_cast<int>(std::ceil(exact.width)), static_cast<int>(std::ceil(exact.height))};
  if (pixels.width <= 0 || pixels.height <= 0) return;
  if (!target_ || target_->texture().size() != pixels) {
    target_ = std::make_unique<RenderTarget>(pixels);
    stale_ = true;
  }
  // Cleared before the call, as redraw() may set it again.
  if (std::exchange(stale_, false)) redraw(renderer);
  // The target's first row is its bottom one, hence the swapped top and bottom.
  renderer.drawRect(target_->texture(), state.transform, {{}, contentSize()}, {.top = 1, .bottom = 0},
                    {state.color, state.gray});
}

void RenderTexture::redraw(Renderer& renderer) {
  const int onTheirWay = renderer.picturesOnTheirWay();
  renderer.pushTarget(*target_, contentSize());
  for (const auto& child : canvas_->children()) child->visit(renderer, {});
  renderer.popTarget();
  // What lacked a picture is drawn again once it is in.
  if (renderer.picturesOnTheirWay() > onTheirWay) stale_ = true;
}

}  // namespace lumora
