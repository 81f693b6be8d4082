/*
 * Measures, cuts, scrolls and types out text. Cutting measures trial labels until the longest
 * fitting beginning is found. The scrolling view recomputes its inner size whenever its text is
 * set, and the typing label shows one character more at each delayed step until skipAction() puts
 * up the whole text.
 */
#include "app/uikit/TextViews.h"

#include <algorithm>

#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/TextHelpers.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr double kSecondsPerCharacter = 0.06;

}  // namespace

float getNicknameWidth(std::string_view text, float fontSize) {
  return Label(std::string(text), {.size = fontSize}).contentSize().width;
}

std::string getNicknameLabelString(float maxWidth, std::string_view text, float fontSize, bool ellipsis) {
  if (getNicknameWidth(text, fontSize) <= maxWidth) return std::string(text);
  const auto cut = [&](size_t length) { return SubStringWithLength(text, length) + (ellipsis ? "..." : ""); };
  size_t fitting = 0;
  // Halves the gap between a length that fits and one that does not. With 8 characters of which 5
  // fit, it tries 4, 6 and 5 and stops at 5. Length 0 is taken to fit untested, so a very narrow
  // width still gives the bare "...".
  for (size_t tooLong = getCharCount(text); tooLong - fitting > 1;) {
    const size_t middle = (fitting + tooLong) / 2;
    (getNicknameWidth(cut(middle), fontSize) <= maxWidth ? fitting : tooLong) = middle;
  }
  return cut(fitting);
}

ScrollText::ScrollText(Size viewSize, std::unique_ptr<Node> label) {
  setContentSize(viewSize);
  scrollView_ = add<ScrollView>(viewSize);
  label_ = scrollView_->container().addChild(std::move(label));
  label_->setAnchorPoint({0, 1});
  resetInnerSize();
}

void ScrollText::setString(const std::string& text) {
  if (auto* rich = dynamic_cast<RichLabel*>(label_.get())) rich->setString(text);
  if (auto* plain = dynamic_cast<Label*>(label_.get())) plain->setText(text);
  resetInnerSize();
}

void ScrollText::resetInnerSize() {
  // At least the window's height, so short text stays at the top: a label 40 high in a window of
  // 100 has its top at y = 100.
  const float height = std::max(label_->contentSize().height, contentSize().height);
  scrollView_->setInnerSize({contentSize().width, height});
  label_->setPosition({0, height});
}

// The whole text is set first to measure its height, then typing starts over. The callback of an
// interrupted text is dropped without being called.
void SplitLabel::setShowString(std::string text, std::function<void()> done) {
  fullText_ = std::move(text);
  done_ = std::move(done);
  stopAllActions();
  setText(fullText_);
  fullHeight_ = contentSize().height;
  setVisible(true);
  showCharacters(1);
}

void SplitLabel::showCharacters(size_t count) {
  // Typing ends through skipAction() as well. A text of one character or none gets there at once,
  // so `done` runs before setShowString() returns.
  if (count >= getCharCount(fullText_)) return skipAction();
  setText(SubStringWithLength(fullText_, count));
  performWithDelay([this, count] { showCharacters(count + 1); }, kSecondsPerCharacter);
}

void SplitLabel::skipAction() {
  stopAllActions();
  setText(fullText_);
  // A copy, since it may set the next text.
  if (const auto done = done_) done();
}

std::unique_ptr<SplitLabel> createSplitLabel(const TextStyle& style, const std::optional<std::string>& text) {
  auto label = create<SplitLabel>(style);
  if (text) label->setShowString(*text);
  return label;
}

}  // namespace lumora
