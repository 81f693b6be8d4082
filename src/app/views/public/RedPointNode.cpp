/*
 * Builds the badge hidden and gives it a label only when it was constructed with a content, so a
 * null contentLabel_ marks the plain dot.
 */
#include "app/views/public/RedPointNode.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr int64_t kLargestCount = 99;
constexpr float kPadding = 11;
constexpr float kBadgeHeight = 31;

Vec2 anchorOf(TextAlign align) {
  if (align == TextAlign::kCenter) return kAnchorCenter;
  return {align == TextAlign::kLeft ? 0 : 1, 0.5};
}

}  // namespace

void RedPointNode::init() {
  hide();
  contentBg_ = add<Sprite>(firstContent_ ? "#public_redpoint_2.png" : "#public_redpoint_1.png");
  contentBg_->setAnchorPoint(anchorOf(align_));
  if (!firstContent_) return;
  contentLabel_ = contentBg_->add<Label>("", TextStyle{.size = 24, .bold = true});
  setContent(*firstContent_);
}

void RedPointNode::setContent(int64_t count) { setContent(count > kLargestCount ? "99+" : std::to_string(count)); }

void RedPointNode::setContent(std::string text) {
  if (!contentLabel_) return;
  contentLabel_->setText(std::move(text));
  // The width follows the text but never drops below the height: text 20 wide gives 42, while text
  // 5 wide gives 27, raised to 31.
  contentBg_->setContentSize({std::max(contentLabel_->contentSize().width + 2 * kPadding, kBadgeHeight), kBadgeHeight});
  contentLabel_->setPosition(contentBg_->contentSize().center());
}

// A count of 0 or less keeps the old text, as the badge is hidden anyway.
void RedPointNode::showCount(int64_t count) {
  setVisible(count > 0);
  if (count > 0) setContent(count);
}

}  // namespace lumora
