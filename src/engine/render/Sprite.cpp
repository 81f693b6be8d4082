#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/render/ResourceCache.h"

namespace lumora {
namespace {

/// A gap narrower than that at the screen's sides needs no copy.
constexpr float kSeamSlack = 0.01f;

}  // namespace

Sprite::Sprite(std::string_view source) : Sprite() { setImage(source); }

Sprite::Sprite(std::string_view source, Size size) : Sprite(source) { setContentSize(size); }

void Sprite::setImage(std::string_view source) {
  std::string name(source);  // `source` may view source_.
  setImage(name.empty() ? nullptr : ResourceCache::current().image(name));
  source_ = std::move(name);
}

void Sprite::extendSideways(float width) {
  const float own = contentSize().width * std::abs(scale().x);
  if (!image_ || own <= 0) return;
  const int copies = static_cast<int>(std::ceil((width - own) / 2 / own - kSeamSlack));
  for (int step = 1; step <= copies; ++step) {
    for (const int side : {-1, 1}) {
      Sprite* copy = add<Sprite>();
      copy->setImage(image_);
      copy->setContentSize(contentSize());
      copy->setInsets(insets_);
      copy->setAnchorPoint({});
      copy->setPosition({static_cast<float>(side * step) * contentSize().width, 0});
      copy->setFlippedX(flippedX_ != (step % 2 == 1));
      copy->setFlippedY(flippedY_);
      copy->setBlend(blend_);
      copy->setZOrder(-1);
    }
  }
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
