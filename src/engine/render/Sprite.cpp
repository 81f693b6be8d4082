#include "engine/render/Sprite.h"

#include "engine/render/ResourceCache.h"

namespace lumora {

Sprite::Sprite(std::string_view source) : Sprite() { setImage(source); }

Sprite::Sprite(std::string_view source, Size size) : Sprite(source) { setContentSize(size); }

void Sprite::setImage(std::string_view source) {
  std::string name(source);  // `source` may view source_.
  setImage(name.empty() ? nullptr : ResourceCache::current().image(name));
  source_ = std::move(name);
}

void Sprite::setImage(ImagePtr image) {
  const bool followsImage = contentSize() == imageSize();
  image_ = std::move(image);
  source_.clear();
  if (followsImage) setContentSize(imageSize());
}

std::optional<Insets> Sprite::insets() const { return insets_ || !image_ ? insets_ : image_->insets; }

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (!image_) return;
  if (hue_) renderer.setHue(hue_);
  image_->draw(renderer, flipped(state.transform), contentSize(), paint(state), insets());
  if (hue_) renderer.setHue(std::nullopt);
}

Transform Sprite::flipped(const Transform& transform) const {
  if (!flippedX_ && !flippedY_) return transform;
  return transform *
         Transform::of(contentSize().at({flippedX_, flippedY_}), 0, {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1});
}

}  // namespace lumora
