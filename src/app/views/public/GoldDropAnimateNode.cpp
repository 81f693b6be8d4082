/*
 * Drops a number of coins at once as sprites that each run their own chain of actions.
 * readParams() turns loosely typed values into bounded ones, init() creates the coins, and
 * dropCoin() draws each one's size, place and timing at random. The coins share one counter:
 * coinLanded() lowers it at the end of each chain and calls the callback when it reaches 0.
 */
#include "app/views/public/GoldDropAnimateNode.h"

#include <algorithm>
#include <cmath>

#include "base/Bounded.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr std::string_view kCoinFrame = "#public_gold_mid.png";
/// Coins land on a band this high above the bottom, so that they do not lie on one line.
constexpr float kFloorBand = 0.12f;
/// Coins leave within this share of their own fall time, so the shower starts thick and thins out.
constexpr double kStartSpread = 0.6;
// Also what ends the loop in bounceHeights(), where the heights shrink but never reach 0 by
// themselves.
constexpr float kLowestBounce = 1;
constexpr double kFadeTime = 0.25;
constexpr float kCoinScaleLow = 0.6f;
constexpr float kCoinScaleHigh = 1.0f;

double numberOf(const Json& value) {
  if (const std::optional<double> number = value.number()) return *number;
  if (const std::optional<std::string> text = value.string()) return parseNumber(*text).value_or(0);
  return 0;
}

/// Seconds that a coin dropped from `height` takes to rise to `bounce` and fall back, under the fall's own pull.
double bounceTime(float height, double fallTime, float bounce) {
  if (height <= 0 || fallTime <= 0) return 0;
  // A fall from rest covers h = g * t * t / 2. From 400 in 1 second g is 800, and a bounce of 100
  // then lasts 2 * sqrt(200 / 800) = 1 second.
  const double gravity = 2 * height / (fallTime * fallTime);
  return 2 * std::sqrt(2 * bounce / gravity);
}

}  // namespace

GoldDropAnimateNode::Params GoldDropAnimateNode::readParams(Size size, const Json& values,
                                                            std::function<void(Node&)> callback) {
  const double count = numberOf(values["count"]);
  // An infinite count gives 0, not kMaxCount. So does NaN, which std::clamp would let through.
  Params params{.size = size,
                .count = std::isfinite(count) ? wholeOf<int>(std::clamp(count, 0.0, double{kMaxCount})) : 0,
                .minTotalTime = std::max(0.0, numberOf(values["minTotalTime"])),
                .maxTotalTime = std::max(0.0, numberOf(values["maxTotalTime"])),
                .shuaijian = std::clamp(numberOf(values["shuaijian"]), 0.0, kMaxDamping),
                .callback = std::move(callback)};
  // Infinite times become 0 before the two are put in order: 2 and infinity end as 0 and 2.
  if (!std::isfinite(params.minTotalTime)) params.minTotalTime = 0;
  if (!std::isfinite(params.maxTotalTime)) params.maxTotalTime = 0;
  if (params.minTotalTime > params.maxTotalTime) std::swap(params.minTotalTime, params.maxTotalTime);
  // std::clamp has already cut infinity to kMaxDamping, so this catches NaN.
  if (!std::isfinite(params.shuaijian)) params.shuaijian = 0;
  return params;
}

GoldDropAnimateNode::GoldDropAnimateNode(Params params) : params_(std::move(params)) {
  // Params can also be filled by hand without readParams(), so the limits are applied here again.
  params_.count = std::clamp(params_.count, 0, kMaxCount);
  params_.shuaijian = std::clamp(params_.shuaijian, 0.0, kMaxDamping);
}

std::vector<float> GoldDropAnimateNode::bounceHeights(float height, double damping) {
  std::vector<float> heights;
  // The negated test also turns NaN away, for which damping <= 0 would be false.
  if (!(damping > 0) || damping > kMaxDamping) return heights;
  auto bounce = static_cast<float>(height * damping);
  // A fall from 100 with damping 0.2 gives 20 and 4; the next, 0.8, is too low.
  while (bounce >= kLowestBounce) {
    heights.push_back(bounce);
    bounce = static_cast<float>(bounce * damping);
  }
  return heights;
}

void GoldDropAnimateNode::init() {
  NodeBase::init();
  setContentSize(params_.size);
  coinsLeft_ = params_.count;
  if (coinsLeft_ == 0) {
    // Nothing to drop: done, but not inside the maker, whose caller has not added the node yet.
    runAction(act::call([this] { coinLanded(); }));
    return;
  }
  for (int coin = 0; coin < params_.count; ++coin) dropCoin();
}

void GoldDropAnimateNode::dropCoin() {
  Random& random = runtime().random;
  auto coin = create<Sprite>(kCoinFrame);
  coin->setScale(static_cast<float>(random.real(kCoinScaleLow, kCoinScaleHigh)));
  const float top = params_.size.height + coin->contentSize().height;
  const float floor = static_cast<float>(random.real(0, params_.size.height * kFloorBand));
  const float x = static_cast<float>(random.real(0, params_.size.width));
  const double fallTime = random.real(params_.minTotalTime, params_.maxTotalTime);
  const float height = top - floor;

  std::vector<ActionPtr> steps;
  steps.push_back(act::delay(random.real(0, fallTime * kStartSpread)));
  steps.push_back(act::show());
  // kQuadIn covers distance with the square of time, which is the steady pull that bounceTime()
  // reckons with.
  steps.push_back(act::moveTo(fallTime, {x, floor}, Ease::kQuadIn));
  for (const float bounce : bounceHeights(height, params_.shuaijian)) {
    steps.push_back(act::jumpBy(bounceTime(height, fallTime, bounce), {0, 0}, bounce));
  }
  steps.push_back(act::fadeOut(kFadeTime));
  // Comes before removeSelf(), since a removed coin runs no further actions. The last coin,
  // already faded, is therefore still a child when the callback runs.
  steps.push_back(act::call([this] { coinLanded(); }));
  steps.push_back(act::removeSelf());

  coin->setPosition({x, top});
  // Hidden until its delay is over and act::show() runs.
  coin->setVisible(false);
  addChild(std::move(coin))->runAction(act::sequence(std::move(steps)));
}

void GoldDropAnimateNode::coinLanded() {
  // An empty shower arrives here with the counter at 0; it must not go below, and still has to
  // reach the callback.
  if (coinsLeft_ > 0) --coinsLeft_;
  if (coinsLeft_ > 0) return;
  if (params_.callback) params_.callback(*this);
}

}  // namespace lumora
