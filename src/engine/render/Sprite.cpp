#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/render/ResourceCache.h"

namespace lumora {
namespace {

/// A gap at the screen's sides of less than this share of a copy needs none: it is rounding, not picture.
constexpr float kSeamSlack = 0.01f;

}  // namespace

Sprite::Sprite(std::string_view source) : Sprite() { setImage(source); }

Sprite::Sprite(std::string_view source, Size size) : Sprite(source) { setContentSize(size); }

void Sprite::setImage(std::string_view source) {
  std::string name(source);  // `source` may view source_.
  setImage(name.empty() ? nullptr : ResourceCache::current().image(name));
  source_ = std::move(name);
}

void Sprite::extendSideways(float width, float strip) {
  const float own = contentSize().width * std::abs(scale().x);
  if (!image_ || own <= 0) return;
  if (!(strip > 0 && strip < contentSize().width)) strip = contentSize().width;
  const float step = strip * std::abs(scale().x);
  const int copies = static_cast<int>(std::ceil((width - own) / 2 / step - kSeamSlack));
  for (const int side : {-1, 1}) {
    // The strip of the picture's edge on that side, as it shows: a flipped sprite shows its texture's other edge there.
    const ImagePtr edge =
        strip < contentSize().width ? edgeStrip(strip / contentSize().width, (side < 0) != flippedX_) : image_;
    for (int count = 1; count <= copies; ++count) {
      Sprite* copy = add<Sprite>();
      copy->setImage(edge);
      copy->setContentSize({strip, contentSize().height});
      copy->setInsets(insets_);
      copy->setAnchorPoint({});
      const float x =
          side < 0 ? -static_cast<float>(count) * strip : contentSize().width + static_cast<float>(count - 1) * strip;
      copy->setPosition({x, 0});
      copy->setFlippedX(flippedX_ != (count % 2 == 1));
      copy->setFlippedY(flippedY_);
      copy->setBlend(blend_);
      copy->setZOrder(-1);
    }
  }
}

ImagePtr Sprite::edgeStrip(float share, bool left) const {
  auto strip = std::make_shared<Image>(*image_);
  // The picture's painted part is cut to the strip; a backdrop is painted edge to edge.
  const Rect& painted = image_->painted;
  const float cut = image_->size.width * share;
  const float from = left ? 0 : image_->size.width - cut;
  const float paintedFrom = std::max(painted.x, from);
  const float paintedTo = std::min(painted.right(), from + cut);
  const float span = strip->uv.right - strip->uv.left;
  const float u0 = image_->uv.left + span * (paintedFrom - painted.x) / painted.width;
  const float u1 = image_->uv.left + span * (paintedTo - painted.x) / painted.width;
  strip->size.width = cut;
  strip->painted = {{paintedFrom - from, painted.y}, {std::max(paintedTo - paintedFrom, 0.f), painted.height}};
  strip->uv.left = u0;
  strip->uv.right = u1;
  return strip;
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
