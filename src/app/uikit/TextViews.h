// Texts that have to fit: cut to a width, scrolled in a window, or typed out.
#pragma once

#include <functional>
#include <string>

#include "engine/text/Label.h"

namespace lumora {

class ScrollView;

float getNicknameWidth(std::string_view text, float fontSize = 24);
/// The longest beginning of the text that fits the width, its "..." included.
std::string getNicknameLabelString(float maxWidth, std::string_view text, float fontSize = 24, bool ellipsis = true);

/// A Label or a RichLabel in a window that scrolls up and down.
class ScrollText : public Node {
 public:
  ScrollText(Size viewSize, std::unique_ptr<Node> label);

  void setString(const std::string& text);
  /// For after a change of the label's height.
  void resetInnerSize();

 private:
  Weak<ScrollView> scrollView_;
  Weak<Node> label_;
};

inline std::unique_ptr<ScrollText> createScrollText(Size viewSize, std::unique_ptr<Node> label) {
  return create<ScrollText>(viewSize, std::move(label));
}

/// A label that types its text out, a character every 0.06 s.
class SplitLabel : public Label {
 public:
  explicit SplitLabel(const TextStyle& style) : Label({}, style) {}

  void setShowString(std::string text, std::function<void()> done = {});
  /// Shows the whole text and calls back.
  void skipAction();
  /// Of the whole text.
  float getHeight() const { return fullHeight_; }

 private:
  void showCharacters(size_t count);

  std::string fullText_;
  std::function<void()> done_;
  float fullHeight_ = 0;
};

std::unique_ptr<SplitLabel> createSplitLabel(const TextStyle& style, const std::optional<std::string>& text = {});

}  // namespace lumora
