#include "engine/widget/Panel.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace lumora {

void Panel::init() {
  Widget::init();
  setTouchEnabled(false);
}

void Panel::setBackgroundImage(std::string_view image) { setBackground(create<Sprite>(image)); }

void Panel::setBackgroundColor(Color color) { setBackground(create<ColorLayer>(color, contentSize())); }

void Panel::setBackground(std::unique_ptr<Node> background) {
  background_ = std::move(background);
  background_->setAnchorPoint({0, 0});
  background_->setContentSize(contentSize());
}

void Panel::onContentSizeChanged() {
  if (background_) background_->setContentSize(contentSize());
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
  if (background_) background_->visit(renderer, state);
}

void Panel::visit(Renderer& renderer, const DrawState& parentState) {
  if (!clipping_ || !isVisible()) return Widget::visit(renderer, parentState);
  renderer.pushScissor(drawState(parentState).transform.apply(Rect({}, contentSize())));
  Widget::visit(renderer, parentState);
  renderer.popScissor();
}

}  // namespace lumora
