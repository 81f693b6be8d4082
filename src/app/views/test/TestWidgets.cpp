/*
 * Builds the labels, text fields, text buttons and two labelled rows that developer panels are put
 * together from. Each maker returns a node that has no parent yet, so the caller decides where it
 * goes and owns it until then. Text passes through an optional label maker first, and the
 * resulting label is measured to size the button or row around it. The two rows own their controls
 * as children and remember them in weak pointers, which stay null when no control was made.
 */
#include "app/views/test/TestWidgets.h"

#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/button/ZySwitchButton.h"
#include "engine/render/ColorLayer.h"

namespace lumora::testui {
namespace {

constexpr float kPressedScale = 1.06f;
constexpr Color kFieldColor{200, 200, 200, 255};
constexpr Color kTypedColor{255, 0, 0, 255};
constexpr Color kPlaceHolderColor{155, 155, 155, 255};
constexpr float kEditboxFontSize = 22;
constexpr float kInputFontSize = 38;
constexpr float kInputLabelSize = 38;
constexpr float kInputGap = 10;
/// The field sits two points inside its grey ground on each side.
constexpr float kFieldInset = 2;
constexpr Vec2 kLeftCentre{0, 0.5};

// An empty std::function tests false, so a caller that passes no maker gets the plain label.
std::unique_ptr<Label> labelOf(const LabelMaker& makeLabel, const std::string& text, float size, Color color) {
  if (makeLabel) return makeLabel(text, size, color);
  return newLabel(text, size, color);
}

std::unique_ptr<ZyButton> wrapLabel(std::unique_ptr<Label> label) {
  // The size is taken before the label is moved into the button, since the pointer is null from
  // then on.
  const Size size = label->contentSize();
  // The normal state is a bare node with the label's size, so the text is all there is to see.
  auto normal = create<Node>();
  normal->setContentSize(size);
  auto button = ZyButton::createWithNode(size, {.normal = std::move(normal), .label = std::move(label)});
  button->setOnScale(kPressedScale);
  return button;
}

}  // namespace

std::unique_ptr<Label> newLabel(const std::string& text, float size, Color color) {
  return create<Label>(text, TextStyle{.size = size, .color = color, .valign = TextVAlign::kCenter});
}

std::unique_ptr<Label> newZyLabel(const std::string& text, float size, Color color) {
  return create<Label>(text, TextStyle{.size = size,
                                       .color = color,
                                       .outline = TextOutline{.color = Color::rgb(0x4a2c22), .width = 2},
                                       .valign = TextVAlign::kCenter});
}

std::unique_ptr<EditBox> newEditbox(Size size) {
  auto box = create<EditBox>(EditBox::Options{
      .size = size, .textColor = kTypedColor, .fontSize = kEditboxFontSize, .placeHolderColor = kPlaceHolderColor});
  box->setAnchorPoint(kLeftCentre);
  return box;
}

std::unique_ptr<ZyButton> newButton(const std::string& text, float size, Color color, const LabelMaker& makeLabel) {
  return wrapLabel(labelOf(makeLabel, text, size, color));
}

std::unique_ptr<ZyButton> newSwitchButton(const std::string& normal, const std::string& selected, float size,
                                          Color color, const LabelMaker& makeLabel) {
  // The button is measured with the normal title, so its initial size comes from that text and not
  // from the selected one.
  auto button = newButton(normal, size, color, makeLabel);
  button->setTitleForState(normal, kNormalButtonState);
  button->setTitleForState(selected, kSelectedButtonState);
  return button;
}

std::string TestInputNode::text() const { return input_ ? input_->text() : std::string(); }

void TestInputNode::setText(std::string_view text) {
  if (input_) input_->setText(text);
}

std::unique_ptr<TestInputNode> newInput(const std::string& labelText, float width, InputOptions options,
                                        const LabelMaker& makeLabel) {
  auto node = create<TestInputNode>();
  node->setAnchorPoint(kAnchorCenter);
  Label* label = node->addChild(labelOf(makeLabel, labelText, kInputLabelSize, options.labelColor), 1);
  placeAt(label, kLeftCentre, {0, kInputHeight / 2});
  // An empty text counts as width 0 whatever the label measures. With a label 120 wide and a width
  // of 300, the ground runs from x = 130 to 430, the field from 132 to 428, and the node is 430
  // wide.
  const float labelWidth = labelText.empty() ? 0 : label->contentSize().width;

  node->add<ColorLayer>(kFieldColor, Size{width, kInputHeight})->setPosition({labelWidth + kInputGap, 0});
  auto box = create<EditBox>(EditBox::Options{.size = {width - 2 * kFieldInset, kInputHeight},
                                              .text = options.text,
                                              .textColor = kTypedColor,
                                              .fontSize = kInputFontSize});
  box->setAnchorPoint(kLeftCentre);
  box->setPosition({labelWidth + kInputGap + kFieldInset, kInputHeight / 2});
  box->setEnabled(!options.disabled);
  // Ownership moves to the node here; the returned raw pointer serves the callback and the weak
  // reference below.
  EditBox* field = node->addChild(std::move(box), 1);
  if (options.changed) {
    // Only kChanged is passed on, and other edit events are dropped. The options came by value, so
    // the handler can be moved out of them.
    field->setCallback([field, changed = std::move(options.changed)](EditBox::EditEvent event) {
      if (event == EditBox::EditEvent::kChanged) changed(*field, field->text());
    });
  }
  node->input_ = field;
  node->setContentSize({labelWidth + kInputGap + width, kInputHeight});
  return node;
}

std::unique_ptr<TestSwitchNode> newSwitchButtonEx(const std::string& text, bool on, Color color) {
  auto node = create<TestSwitchNode>();
  node->setAnchorPoint(kAnchorCenter);
  Label* label = node->addChild(newZyLabel(text, kLabelSize, color), 1);
  // The y of 0 is provisional: the row's height is known only once the switch exists.
  placeAt(label, kLeftCentre, {0, 0});
  const float labelWidth = label->contentSize().width;
  std::unique_ptr<ZySwitchButton> made = ButtonHelper::createSwitchButton();
  // Without a switch the row is returned with its label alone, and switchButton() gives null.
  if (!made) return node;
  ZySwitchButton* toggle = node->addChild(std::move(made), 1);
  toggle->setAnchorPoint(kLeftCentre);
  toggle->setPosition({labelWidth, 0});
  toggle->setOn(on);
  node->switch_ = toggle;
  // The switch sets the height: a label 80 wide beside a switch of 100 × 40 gives a node of 180 ×
  // 40, with both parts at y = 20.
  const Size switchSize = toggle->contentSize();
  node->setContentSize({labelWidth + switchSize.width, switchSize.height});
  // The label and the switch sit on the node's middle line.
  label->setPositionY(switchSize.height / 2);
  toggle->setPositionY(switchSize.height / 2);
  return node;
}

}  // namespace lumora::testui
