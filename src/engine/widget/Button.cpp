/*
 * Shows one sprite whose image follows the button's state, and a caption laid over it. Enabling,
 * pressing, brightness and grey all meet in onStateChanged(), which picks the image and stretches
 * the sprite to the button's size again. As sprite and caption are held apart from the children,
 * draw() visits them itself, the picture first.
 */
#include "engine/widget/Button.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {

Button::Button(Images images) : images_(std::move(images)) {}

Button::~Button() = default;

void Button::init() {
  Widget::init();
  setAnchorPoint(kAnchorCenter);
  setImages(images_);
}

void Button::setImages(Images images) {
  images_ = std::move(images);
  picture_ = images_.normal.empty() ? nullptr : create<Sprite>(images_.normal);
  if (!picture_) return;
  picture_->setAnchorPoint({0, 0});
  if (contentSize() == Size()) setContentSize(picture_->contentSize());
  onStateChanged();
}

Label& Button::title() {
  if (!title_) title_ = create<Label>("");
  return *title_;
}

std::optional<std::string> Button::plainText() const { return title_ ? title_->plainText() : std::nullopt; }

void Button::setBright(bool bright) {
  bright_ = bright;
  onStateChanged();
}

void Button::setGray(bool gray) {
  grayPicture_ = gray;
  onStateChanged();
}

std::string_view Button::shownPicture() const { return picture_ ? std::string_view(picture_->source()) : ""; }

void Button::onStateChanged() {
  if (!picture_) return;
  // Dull wins over pressed: a button with setBright(false) keeps the disabled look while it is
  // held down.
  const bool dull = !isEnabled() || !bright_;
  const std::string& wanted = dull ? images_.disabled : isPressed() ? images_.pressed : images_.normal;
  picture_->setImage(wanted.empty() ? images_.normal : wanted);
  // A disabled image of its own is shown in its colours; only the normal picture standing in for
  // it is greyed, unless setGray() asks for grey anyway.
  picture_->setGray(grayPicture_ || (dull && wanted.empty()));
  picture_->setContentSize(contentSize());
}

void Button::onContentSizeChanged() {
  if (picture_) picture_->setContentSize(contentSize());
}

void Button::draw(Renderer& renderer, const DrawState& state) {
  if (picture_) picture_->visit(renderer, state);
  if (!title_) return;
  // The state handed on below carries no grey, so it is set on the label itself, anew at each
  // draw; a setGray() called on title() does not last.
  title_->setGray(state.gray || !isEnabled() || !bright_ || grayPicture_);
  title_->visit(renderer, {state.transform * Transform::of(contentSize().center()), state.color});
}

}  // namespace lumora
