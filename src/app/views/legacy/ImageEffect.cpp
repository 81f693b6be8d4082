/*
 * Scatters sparkles over a shape's filled pixels and reuses their sprites. A timer started after
 * the enter transition calls addParticle(), which draws a group by weight, picks one of its pixels
 * and has runLife() animate a sprite there. When its life ends, the sprite joins the free list for
 * a later sparkle. Shapes are cached by file name for all effects, pixel lists by group within one
 * effect.
 */
#include "app/views/legacy/ImageEffect.h"

#include <algorithm>

#include "base/JsonFields.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr int kStartBurstPerFrame = 5;
constexpr double kTickSeconds = 1.0 / 60;

/// A random share of one, in thousandths.
float thousandths() { return static_cast<float>(runtime().random.between(0, 1000)) / 1000; }

}  // namespace

const PixelShape* ImageEffect::getPixels(const std::string& fileName) {
  auto cached = pixelList_.find(fileName);
  if (cached == pixelList_.end()) {
    std::optional<PixelShape> shape;
    if (const auto text = runtime().files.read(fileName))
      shape = fromJson<PixelShape>(Json::parse(*text, nullptr, /*allowComments=*/true).value_or(nullptr));
    // A file that could not be read is stored as an empty entry, so later calls do not read it
    // again. The pointers handed out stay valid as entries are added, because std::map does not
    // move its elements.
    cached = pixelList_.emplace(fileName, std::move(shape)).first;
  }
  return cached->second ? &*cached->second : nullptr;
}

void ImageEffect::init() {
  NodeBase::init();
  shape_ = getPixels(params_.fileName);
  if (shape_ && shape_->width && shape_->height) setContentSize({*shape_->width, *shape_->height});
  startLeft_ = params_.startParticleCount;
}

void ImageEffect::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  schedule(
      [this] {
        // The burst goes in whole steps of five: a start count of 12 counts down 12, 7, 2, 0 and
        // makes three bursts, 15 sparkles, before updateCount takes over.
        const int count = startLeft_ > 0 ? kStartBurstPerFrame : params_.updateCount;
        startLeft_ = std::max(0, startLeft_ - kStartBurstPerFrame);
        for (int i = 0; i < count; ++i) addParticle();
      },
      kTickSeconds);
}

const std::vector<Vec2>& ImageEffect::pixelsOfGroup(size_t group) {
  auto known = groupPixels_.find(group);
  if (known != groupPixels_.end()) return known->second;
  std::vector<Vec2> pixels;
  if (shape_) {
    for (const PixelShape::Row& row : shape_->lineList) {
      for (const PixelRect& rect : params_.rectList.rectList[group].rectList) {
        if (row.line < rect.y || row.line > rect.y + rect.height) continue;  // Both ends belong to it.
        for (const auto& span : row.pixelList) {
          if (span.size() != 2) continue;
          // The overlap of span and rectangle, both ends included: a span of 10 to 20 and a
          // rectangle with x 15 and width 10 give 15 to 20. Without an overlap `first` lies beyond
          // `last` and the loop adds nothing.
          const int first = std::max(span[0], rect.x);
          const int last = std::min(span[1], rect.x + rect.width);
          for (int x = first; x <= last; ++x) pixels.emplace_back(static_cast<float>(x), static_cast<float>(row.line));
        }
      }
    }
  }
  return groupPixels_.emplace(group, std::move(pixels)).first->second;
}

std::optional<Vec2> ImageEffect::addParticle() {
  Random& random = runtime().random;
  // With weights 30 and 70, a draw of 45 passes the first group, is reduced to 15 and stops at the
  // second. A draw larger than the sum of the weights finds no group, and no sparkle is made.
  int draw = random.between(0, params_.rectList.weightCount);
  std::optional<size_t> group;
  for (size_t index = 0; index < params_.rectList.rectList.size(); ++index) {
    const int weight = params_.rectList.rectList[index].weight;
    if (weight >= draw) {
      group = index;
      break;
    }
    draw -= weight;
  }
  if (!group) return std::nullopt;
  const auto& pixels = pixelsOfGroup(*group);
  if (pixels.empty()) return std::nullopt;
  const Vec2 at = random.pick(pixels);

  Sprite* sprite = nullptr;
  // A handle whose sprite is gone yields null and is dropped here; a new sprite is added only when
  // no live one is free.
  while (!sprite && !free_.empty()) {
    sprite = free_.front().get();
    free_.pop_front();
  }
  if (!sprite) sprite = particles_.emplace_back(add<Sprite>(params_.particleFileName)).get();
  sprite->setPosition(at);
  runLife(*sprite);
  return at;
}

void ImageEffect::runLife(Sprite& sprite) {
  const double life = 1.5 + runtime().random.between(0, 3);
  const double third = life / 3;
  const Size size = sprite.contentSize();
  // The scale at which the sprite just fits a square of maxSize: 40 by 20 with maxSize 10 gives
  // 0.25. A sparkle starts at a quarter to half of it, grows to between two thirds and all of it,
  // then shrinks to nothing.
  const float base =
      size.width > 0 && size.height > 0 ? std::min(params_.maxSize / size.width, params_.maxSize / size.height) : 1;
  sprite.stopAllActions();
  sprite.setVisible(true);
  sprite.setScale(base / 4 + thousandths() * base / 4);
  sprite.setOpacity(0);
  Weak<Sprite> handle = &sprite;
  // Growing, holding and shrinking take a third of the life each. The last branch waits out the
  // whole life before it frees the sprite, so a sparkle still on show is not taken for another.
  sprite.runAction(
      act::parallel(act::sequence(act::scaleTo(third, 2 * base / 3 + thousandths() * base / 3), act::delay(third),
                                  act::scaleTo(third, 0)),
                    act::sequence(act::fadeIn(third), act::delay(third), act::fadeOut(third)),
                    act::sequence(act::delay(life), act::call([this, handle] { free_.push_back(handle); }))));
}

}  // namespace lumora
