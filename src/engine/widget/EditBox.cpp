/*
 * Edits text at its end only, in one line or a wrapped block. The entered characters are kept in
 * text_ as code points, the input method's unfinished ones apart in composition_. Each change of
 * either ends in refresh(), which fills the label from both, shows or hides the placeholder and
 * moves the caret behind the last letter; the callback is told afterwards.
 */
#include "engine/widget/EditBox.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"

namespace lumora {
namespace {

constexpr float kPadding = 14;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;
constexpr Vec2 kLeftMiddle{0, 0.5};
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void EditBox::init() {
  Panel::init();
  setTouchEnabled(true);
  setClipping(true);
  setAnchorPoint(kAnchorCenter);
  setContentSize(options_.size);

  const float hintSize = options_.placeHolderFontSize.value_or(options_.fontSize);
  placeHolder_ = add<Label>(options_.placeHolder, TextStyle{.size = hintSize, .color = options_.placeHolderColor});
  label_ = add<Label>("", TextStyle{.size = options_.fontSize, .color = options_.textColor});
  caret_ = add<ColorLayer>(options_.textColor, Size(kCaretWidth, options_.fontSize));
  for (const auto& part : children()) {
    part->setAnchorPoint(options_.multiLine ? kTopLeft : kLeftMiddle);
    part->setPosition({kPadding, options_.multiLine ? options_.size.height - kPadding : options_.size.height / 2});
  }
  if (options_.multiLine) {
    // Height 0 leaves the label as tall as its lines, which the sliding in placeMultiLineCaret()
    // relies on. A box 300 wide wraps at 272.
    const Size wrap{options_.size.width - 2 * kPadding, 0};
    placeHolder_->setDimensions(wrap);
    label_->setDimensions(wrap);
  }
  caret_->runAction(act::forever(
      act::sequence(act::fadeIn(0), act::delay(kBlinkSeconds), act::fadeOut(0), act::delay(kBlinkSeconds))));

  // Comes after the parts are made and the wrapping is set, since refresh() uses them all.
  setText(options_.text);
  onStateChanged();
}

void EditBox::onExit() {
  Panel::onExit();
  if (hasFocus()) Stage::current().input().setFocus(nullptr);
}

void EditBox::onStateChanged() {
  const std::string& special = !isEnabled() ? options_.disabledBackground : options_.pressedBackground;
  // A state without its own image falls back to the plain background; if that is empty too, the
  // present image stays.
  const std::string& image = (isEnabled() && !isPressed()) || special.empty() ? options_.background : special;
  if (!image.empty()) setBackgroundImage(image);
}

bool EditBox::hasFocus() const { return Stage::current().input().focus() == this; }

void EditBox::onClicked() {
  if (hasFocus()) return;
  // Focus is taken before refresh(), which shows the caret only if hasFocus().
  Stage::current().input().setFocus({this, *this});
  refresh();
  tell(EditEvent::kBegan);
}

std::string EditBox::text() const { return toUtf8(text_); }

void EditBox::setText(std::string_view text) {
  text_.clear();
  append(text);
}

void EditBox::setPlaceHolder(std::string text) { placeHolder_->setText(std::move(text)); }

// Pasted text may hold anything: line breaks and other control characters are dropped.
void EditBox::append(std::string_view text) {
  for (const char32_t character : toCodePoints(text)) {
    const bool allowed = options_.digitsOnly ? character >= U'0' && character <= U'9' : !isControlCharacter(character);
    // The limit counts code points, 0 meaning none, and cuts rather than refuses: with a limit of
    // 5 and "abc" entered, pasting "defg" adds "de".
    if (allowed && (options_.maxLength == 0 || text_.size() < options_.maxLength)) text_ += character;
  }
  refresh();
}

void EditBox::insertText(std::string_view text) {
  // Cleared first, or refresh() would show the composed letters beside the text that replaces
  // them.
  composition_.clear();
  append(text);
  tell(EditEvent::kChanged);
}

void EditBox::setComposition(std::string_view text) {
  composition_ = text;
  refresh();
}

void EditBox::deleteBackward() {
  // While letters are being composed, the entered text is left alone. Otherwise one code point
  // goes at a time, so a character built of several takes several presses.
  if (text_.empty() || !composition_.empty()) return;
  text_.pop_back();
  refresh();
  tell(EditEvent::kChanged);
}

void EditBox::submit() {
  Stage::current().input().setFocus(nullptr);
  tell(EditEvent::kReturn);
}

void EditBox::onFocusLost() {
  // Letters still being composed are dropped, not added to the text.
  setComposition("");
  tell(EditEvent::kEnded);
}

void EditBox::refresh() {
  label_->setText(toUtf8(options_.isPassword ? std::u32string(text_.size(), U'•') : text_) + composition_);
  placeHolder_->setVisible(text_.empty() && composition_.empty());

  caret_->setVisible(hasFocus());
  if (options_.multiLine) {
    placeMultiLineCaret();
    return;
  }
  const float width = label_->contentSize().width;
  // Text that fits starts at the left padding; longer text slides left so that its end stays in
  // view. In a box 200 wide, text of 100 stays at 14, as 86 is more, while text of 180 moves to 6
  // and ends at 186, where the caret stands.
  label_->setPositionX(std::min(kPadding, contentSize().width - kPadding - width));
  caret_->setPositionX(label_->position().x + width);
}

// The caret follows the end of the text, wherever the wrapping has put it. Once the text is taller than the box, it
// slides up so that the caret's line stands whole above the bottom padding, and back down as lines are deleted.
void EditBox::placeMultiLineCaret() {
  // Laid out again with the label's own text and style, because the label tells its line count but
  // not where its lines end.
  const TextLayout layout = TextLayout::of(label_->text(), label_->style());
  const float lineHeight = layout.lineCount > 0 ? layout.size.height / static_cast<float>(layout.lineCount) : 0;
  // For example, a box 100 high has room for 72. Four lines of 24 make 96, so the overflow is 24,
  // the top lies at 110 and the last line runs from 38 down to 14, just above the padding.
  const float overflow = std::max(0.f, layout.size.height - (options_.size.height - 2 * kPadding));
  const float top = options_.size.height - kPadding + overflow;
  label_->setPositionY(top);
  const PlacedLine last = layout.lines.empty() ? PlacedLine{} : layout.lines.back();
  // An empty text has no lines; the caret then stands where the first would begin.
  const float lastTop = top - lineHeight * static_cast<float>(std::max(layout.lineCount - 1, 0));
  // Blanks at the end of a full line hang over its edge; the caret waits at the edge for the next letter.
  const float x = std::min(last.start.x + last.width, options_.size.width - 2 * kPadding);
  caret_->setPosition({kPadding + x, lastTop});
}

void EditBox::tell(EditEvent event) const {
  if (const auto callback = options_.callback) callback(event);
}

}  // namespace lumora
