/*
 * Draws an experience bar as a fill sprite over a background, with optional numbers on top. The
 * constructor leaves the fill hidden until resetExp() turns a value into a share and sizes it
 * through the virtual fillWidth(), the one step that the thick bar changes.
 */
#include "app/views/public/ExpProgressNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"

namespace lumora {
namespace {

constexpr float kRoundEnds = 8;
constexpr float kNarrowestFill = 12;

}  // namespace

void NumberLabelNode::init() { label_ = add<BitmapLabel>("", "fonts/white_num_s.fnt"); }

void NumberLabelNode::updateProgressLabel(int64_t value, int64_t maximum) {
  label_->setText(fmt::format("{}/{}", value, maximum));
}

ExpProgressNode::ExpProgressNode(std::string_view art, Size size, float numberScale) {
  setContentSize(size);
  add<Sprite>(fmt::format("#public_progress_{}_02.png", art), size)->setAnchorPoint({});
  fill_ = add<Sprite>(fmt::format("#public_progress_{}_01.png", art));
  fill_->setAnchorPoint({});
  fill_->setVisible(false);
  if (numberScale == 0) return;
  numbers_ = add<NumberLabelNode>();
  numbers_->setPosition(size.center());
  numbers_->setScale(numberScale);
}

float ExpProgressNode::fillWidth(float share) const {
  // In a bar 135 wide, a share of 0.5 gives 8 + 127 * 0.5 = 71.5, while 0.01 gives 9.27 and is
  // raised to 12.
  return std::max(kRoundEnds + (contentSize().width - kRoundEnds) * share, kNarrowestFill);
}

void ExpProgressNode::resetExp(int64_t value, int64_t maximum) {
  // A maximum of 0 counts as empty. The numbers are not clamped: 150 of 100 shows a full bar and
  // "150/100".
  const float share = maximum > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.f, 1.f) : 0;
  fill_->setVisible(share > 0);
  fill_->setContentSize({fillWidth(share), contentSize().height});
  if (numbers_) numbers_->updateProgressLabel(value, maximum);
}

}  // namespace lumora
