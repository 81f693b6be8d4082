/*
 * Adds a mark to a button and keeps the selection solely as that mark's visibility, so init() must
 * have made the mark before setSelected() or isSelected() is called.
 */
#include "engine/widget/CheckBox.h"

#include "engine/render/Sprite.h"

namespace lumora {

CheckBox::CheckBox(std::string boxImage, std::string markImage)
    : Button({.normal = std::move(boxImage)}), markImage_(std::move(markImage)) {}

void CheckBox::init() {
  Button::init();
  mark_ = add<Sprite>(markImage_);
  mark_->setName("mark");
  mark_->setPosition(contentSize().center());
  mark_->setAnchoring({.position = kAnchorCenter});
  setSelected(false);
}

void CheckBox::setSelected(bool selected) { mark_->setVisible(selected); }

bool CheckBox::isSelected() const { return mark_->isVisible(); }

void CheckBox::onClicked() {
  setSelected(!isSelected());
  // Called through a copy, so that a callback may replace itself.
  if (const auto callback = changed_) callback(isSelected());
}

}  // namespace lumora
