/*
 * Fills the alert layout from an AlertRow: the title, the buttons, and a message whose height
 * decides that of the panel. The buttons come before the message, since the room below the text
 * depends on whether one of them exists. A click on a side button goes to the delegate with this
 * dialog as the argument, and hides the dialog if there is no delegate. A confirm action is only
 * kept here and runs when runConfirmAction() is called.
 */
#include "app/uikit/dialog/NormalAlertLayer.h"

#include <algorithm>

#include "app/uikit/FontSwitch.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr float kTopMargin = 134;
constexpr float kBottomMargin = 68;
constexpr float kBottomMarginWithButtons = 186;
constexpr float kMinPanelHeight = 456;
constexpr float kMaxPanelHeight = 1024;
constexpr float kFontSize = 30;
constexpr Color kTextColor{144, 95, 21};

TextAlign textAlignOf(AlertAlignment alignment) {
  if (alignment == AlertAlignment::kLeft) return TextAlign::kLeft;
  return alignment == AlertAlignment::kRight ? TextAlign::kRight : TextAlign::kCenter;
}

}  // namespace

void NormalAlertLayer::init() {
  setLayout("ccs/app/alert/layer_normal_alert");
  setEnableBackKeyToClose(config_.enableBack);
  setEnableOutside(config_.enableOutside);
  if (config_.titleImg) view<Sprite>(*this, "imgTitle").setImage("#" + *config_.titleImg);
  initButtons();
  initMessage();
  // The dialog shows itself, so addAlertLayer() needs only to push it.
  show();
}

void NormalAlertLayer::initButtons() {
  setCloseButton("btnClose", "click");
  setShowCloseBtn(config_.needCloseBtn);
  leftButton_ = initButton("Left", config_.leftBtnIcon, &AlertDelegate::alertDidClickedLeft);
  rightButton_ = initButton("Right", config_.rightBtnIcon, &AlertDelegate::alertDidClickedRight);
  // With both buttons or neither, the positions of the layout stand; a single one moves to the
  // middle of its parent.
  if (bool(leftButton_) == bool(rightButton_)) return;
  Button& single = leftButton_ ? *leftButton_ : *rightButton_;
  single.setPositionX(single.parent()->contentSize().width / 2);
}

Button* NormalAlertLayer::initButton(std::string_view side, const std::string& caption,
                                     void (AlertDelegate::*report)(AlertLayerBase&)) {
  Button* button = setClickHandler(*this, "btn" + std::string(side), [this, report] {
    if (getTarget()) return (*getTarget().*report)(*this);
    hide();
  });
  button->setVisible(!caption.empty());
  // A button without a caption stays in the layout, hidden, but counts as absent for the centring
  // and for the bottom margin.
  if (caption.empty()) return nullptr;
  view<Sprite>(*button, "sprite" + std::string(side)).setImage("#" + caption);
  return button;
}

// The width is given and the height follows from the text; initMessage() sizes the panel by it.
std::unique_ptr<Node> NormalAlertLayer::createMessage(float width) const {
  const TextAlign align = textAlignOf(config_.alignment);
  // Without the game's own font the rich label sets the text, as it does for mark-up.
  const bool plain = config_.msg.find("<div") == std::string::npos && config_.msg.find("<img") == std::string::npos;
  if (plain && useTTF()) {
    return create<Label>(config_.msg, TextStyle{.size = kFontSize,
                                                .color = kTextColor,
                                                .align = align,
                                                .valign = TextVAlign::kCenter,
                                                .lineHeight = 36,
                                                .dimensions = {width, 0}});
  }
  // The label lies in a scroll area, which shows a long text whole.
  auto label = create<RichLabel>(RichLabel::Params{.fontSize = kFontSize,
                                                   .fontColor = kTextColor,
                                                   .maxWidth = width,
                                                   .lineSpace = 5,
                                                   .align = align,
                                                   .maxNodes = RichElementBuilder::kMaxScrolledNodes});
  label->setString(config_.msg);
  return label;
}

// The panel grows with the text up to its limit; a longer text scrolls.
void NormalAlertLayer::initMessage() {
  Node& panel = view(*this, "pnlMain");
  Node& textArea = view(*this, "pnlScroll");
  const float width = textArea.contentSize().width;
  std::unique_ptr<Node> message = createMessage(width);
  const float textHeight = message->contentSize().height;

  const float bottom = leftButton_ || rightButton_ ? kBottomMarginWithButtons : kBottomMargin;
  // With buttons the margins take 134 + 186 = 320. A text of 400 gives a panel of 720 and an area
  // of 400. A text of 900 would need 1220, is held to 1024, and scrolls in an area of 704. A text
  // of 50 is raised to 456 and gets an area of 136.
  const float panelHeight = std::clamp(kTopMargin + textHeight + bottom, kMinPanelHeight, kMaxPanelHeight);
  const Size area(width, panelHeight - kTopMargin - bottom);
  panel.setContentSize({panel.contentSize().width, panelHeight});
  textArea.setContentSize(area);
  textArea.setPositionY(bottom);

  auto* scroll = textArea.add<ScrollView>(area);
  // The inner height is at least that of the area, so a short text is centred in the whole area.
  scroll->setInnerSize({width, std::max(area.height, textHeight)});
  scroll->setBounceEnabled(textHeight > area.height);
  message->setName("labMessage");
  message->setAnchorPoint(kAnchorCenter);
  message->setPosition(scroll->innerSize().center());
  scroll->container().addChild(std::move(message));
}

void NormalAlertLayer::setShowCloseBtn(bool show) { view(*this, "btnClose").setVisible(show); }

void NormalAlertLayer::setConfirmAction(const Owner& owner, std::function<void()> action) {
  confirmAction_ = owner.whileAlive(std::move(action));
}

bool NormalAlertLayer::runConfirmAction() const {
  // The action stays set and can run again. It may hide the dialog, because the node is removed
  // later and the member can still be read after the call.
  if (confirmAction_) confirmAction_();
  return bool(confirmAction_);
}

}  // namespace lumora
