/*
 * Draws a stage centred between bars into a window or an off-screen target, with drawing resources
 * made on the first frame and kept for later ones.
 */
#include "engine/platform/Display.h"

#include "engine/platform/Framing.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Stage.h"
#include "engine/text/GlyphAtlas.h"

namespace lumora {

struct Display::Graphics {
  Renderer renderer;
  GlyphAtlas glyphs;
  std::optional<RenderTarget> offscreen;
};

Display::Display(std::unique_ptr<Window> window) : window_(std::move(window)) {}

Display::Display(PixelSize offscreenSize) : offscreen_(offscreenSize) {}

// Members go in reverse order, so the graphics are destroyed while the window's GL context still
// exists.
Display::~Display() = default;

Renderer& Display::draw(const Stage& stage) {
  if (!window_) window_ = Window::openOffscreen();
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  auto& [renderer, glyphs, target] = *graphics_;
  if (offscreen_ && (!target || target->texture().size() != *offscreen_)) target.emplace(*offscreen_);

  const PixelSize pixels = pixelSize();
  // displayAround() divides by the scale, which a side of zero pixels would make zero.
  const Rect display = displayAround(stage.size(), {std::max(pixels.width, 1), std::max(pixels.height, 1)});
  // A 720x1280 stage on 1000x1280 pixels has its display start at x = -140, so the stage is shown
  // from 140.
  const Rect shown(-display.origin(), stage.size());
  renderer.beginFrame(display.size(), pixels, target ? &*target : nullptr);
  renderer.pushScissor(shown);
  if (Scene* scene = stage.visibleScene()) scene->visit(renderer, {.transform = Transform::of(shown.origin())});
  renderer.fillRect({}, shown, {lerp(kTransparent, kBlack, stage.curtainOpacity())});
  renderer.popScissor();
  renderer.endFrame();
  return renderer;
}

}  // namespace lumora
