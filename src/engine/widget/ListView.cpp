#include "engine/widget/ListView.h"

namespace lumora {

void ListView::removeAllItems() {
  container().removeAllChildren();
  arrangeItems();
}

void ListView::arrangeItems() {
  const bool vertical = direction() == Direction::kVertical;
  const auto extent = [vertical](const Rect& box) { return vertical ? box.height : box.width; };

  float length = container().children().empty() ? 0 : -spacing_;
  for (const auto& item : container().children()) length += extent(item->boundingBox()) + spacing_;
  setInnerSize(vertical ? Size(contentSize().width, length) : Size(length, contentSize().height));

  const Vec2 middle = innerSize().center();
  float start = 0;
  for (const auto& item : container().children()) {
    const Rect box = item->boundingBox();
    const float along = start + extent(box) / 2;
    const Vec2 center = vertical ? Vec2(middle.x, length - along) : Vec2(along, middle.y);
    item->setPosition(item->position() + center - box.center());
    start += extent(box) + spacing_;
  }
}

}  // namespace lumora
