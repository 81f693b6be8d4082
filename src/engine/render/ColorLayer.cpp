/*
 * Fills the content rectangle with the node's current tint, which the constructor sets from the
 * colour and its alpha.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace lumora {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, {}) { fillScreen(); }

ColorLayer::ColorLayer(Color color, Size size) {
  setColor(color);
  setOpacity(color.a);
  setCascading(false);
  // An empty size draws an empty rectangle.
  setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
  renderer.fillRect(state.transform, {{}, contentSize()}, {state.color, state.gray});
}

}  // namespace lumora
