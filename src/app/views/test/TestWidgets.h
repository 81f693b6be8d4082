// The small widgets of the developer panels. They are free functions, so that a panel, a node of a panel or a test can
// make them alike; a panel passes its own label maker so that all its texts share one look.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/configs/Colors.h"
#include "app/uikit/button/ZyButton.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"

namespace lumora {

class ZySwitchButton;

namespace testui {

/// The blue of the panels' labels and label buttons.
inline constexpr Color kLabelColor{51, 133, 200};
inline constexpr float kLabelSize = 26;
/// The height of a labelled field.
inline constexpr float kInputHeight = 58;

using LabelMaker = std::function<std::unique_ptr<Label>(const std::string& text, float size, Color color)>;

/// A plain label, left-aligned and vertically centred, anchored at its centre until the caller aligns it.
std::unique_ptr<Label> newLabel(const std::string& text, float size = kLabelSize, Color color = kLabelColor);
/// The game's own outlined label, which the panels use for lists and headings.
std::unique_ptr<Label> newZyLabel(const std::string& text, float size = kLabelSize, Color color = kWhiteColor);

/// A bare, frameless field: red text on whatever lies below, grey place holder, anchored at its left-centre.
std::unique_ptr<EditBox> newEditbox(Size size);

/// A text that is a button: as large as its label, growing a little while pressed. The caller sets the click.
std::unique_ptr<ZyButton> newButton(const std::string& text, float size = kLabelSize, Color color = kLabelColor,
                                    const LabelMaker& makeLabel = {});
/// A label button whose title follows its selection: the normal title off, the selected one on.
std::unique_ptr<ZyButton> newSwitchButton(const std::string& normal, const std::string& selected,
                                          float size = kLabelSize, Color color = kLabelColor,
                                          const LabelMaker& makeLabel = {});

struct InputOptions {
  std::string text;
  /// On every change, with the field's whole text.
  std::function<void(EditBox& box, const std::string& text)> changed;
  Color labelColor = kWhiteColor;
  bool disabled = false;
};

/// A label and a grey field beside it; the field is null when it could not be made.
class TestInputNode : public Node {
 public:
  EditBox* input() const { return input_.get(); }
  /// The field's text, or empty without a field.
  std::string text() const;
  void setText(std::string_view text);

 private:
  friend std::unique_ptr<TestInputNode> newInput(const std::string&, float, InputOptions, const LabelMaker&);
  Weak<EditBox> input_;
};

/// The label at the left, the field `width` wide right of it. Size (label width + 10 + width) × 58.
std::unique_ptr<TestInputNode> newInput(const std::string& labelText, float width, InputOptions options = {},
                                        const LabelMaker& makeLabel = {});

/// A label and the game's switch right after it.
class TestSwitchNode : public Node {
 public:
  ZySwitchButton* switchButton() const { return switch_.get(); }

 private:
  friend std::unique_ptr<TestSwitchNode> newSwitchButtonEx(const std::string&, bool, Color);
  Weak<ZySwitchButton> switch_;
};

std::unique_ptr<TestSwitchNode> newSwitchButtonEx(const std::string& text, bool on, Color color = kWhiteColor);

/// Puts a node's anchor where asked and the node at that point.
template <class T>
T* placeAt(T* node, Vec2 anchor, Vec2 position) {
  node->setAnchorPoint(anchor);
  node->setPosition(position);
  return node;
}

}  // namespace testui
}  // namespace lumora
