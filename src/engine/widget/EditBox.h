// A field for typing a line of text, or a few lines.
#pragma once

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/widget/Panel.h"

namespace lumora {

class Label;

/// Anchored at its centre. A click gives it the keyboard; a long text slides so that its end stays in view: to the left
/// on one line, up in a multi-line box. Control characters are never taken, however the text comes.
class EditBox : public Panel, public TextReceiver {
 public:
  enum class EditEvent { kBegan, kChanged, kEnded, kReturn };

  struct Options {
    Size size;
    /// Nine-patches; empty for none, or for the same as `background`.
    std::string background;
    std::string pressedBackground;
    std::string disabledBackground;
    std::string text;
    Color textColor = kBlack;
    float fontSize = 28;
    std::string placeHolder;
    Color placeHolderColor = Color::rgb(0xA0A0A0);
    std::optional<float> placeHolderFontSize;
    /// In characters; 0 for no limit.
    size_t maxLength = 0;
    bool digitsOnly = false;
    bool isPassword = false;
    /// The text wraps inside the box and starts at its top left; once taller than the box, its last line stays in view.
    bool multiLine = false;
    std::function<void(EditEvent)> callback;
  };

  explicit EditBox(Options options) : options_(std::move(options)) {}

  std::string text() const;
  /// Does not call back.
  void setText(std::string_view text);
  void setPlaceHolder(std::string text);
  /// In characters, for what is typed from now on; 0 for no limit.
  void setMaxLength(size_t length) { options_.maxLength = length; }
  void setCallback(std::function<void(EditEvent)> callback) { options_.callback = std::move(callback); }
  std::optional<std::string> plainText() const override { return text(); }

  void insertText(std::string_view text) override;
  void setComposition(std::string_view text) override;
  void deleteBackward() override;
  void submit() override;
  void onFocusLost() override;
  Rect textArea() const override { return worldBox(); }

 protected:
  void init() override;
  void onExit() override;
  void onClicked() override;
  void onStateChanged() override;

 private:
  bool hasFocus() const;
  void append(std::string_view text);
  void refresh();
  void placeMultiLineCaret();
  void tell(EditEvent event) const;

  Options options_;
  std::u32string text_;
  std::string composition_;
  Weak<Label> label_;
  Weak<Label> placeHolder_;
  Weak<Node> caret_;
};

}  // namespace lumora
