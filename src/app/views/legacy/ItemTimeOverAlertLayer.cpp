/*
 * Builds the expiry dialog in code from a list of items and a set of fields. The constructor sorts
 * the items; init() then makes the frame with its ribbon, texts and optional close button, fills
 * the scrolling row, adds up to two buttons and shows the dialog itself. A press on one of those
 * two goes to the dialog's target, or hides the dialog when there is none.
 */
#include "app/views/legacy/ItemTimeOverAlertLayer.h"

#include <algorithm>

#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/views/public/ItemNode.h"
#include "base/JsonFields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr float kFrameWidth = 652;
constexpr Size kRowSize{572, 180};
constexpr float kCellWidth = 130;
constexpr float kNameWidth = 165;
constexpr float kButtonsApart = 155;
constexpr float kButtonsY = 78;
constexpr float kRowBottom = 140;
constexpr Color kMessageColor{139, 91, 17};

// Copies the fields handed to the base class. The base is initialised before info_, so this still
// reads `info` before it is moved from.
AlertRow rowOf(const ItemTimeOverInfo& info) {
  return {.id = AlertId{info.id},
          .msg = info.msg,
          .enableBack = info.enableBack,
          .enableOutside = info.enableOutside,
          .needCloseBtn = info.needCloseBtn};
}

}  // namespace

// Only 1 to 5 have a colour of their own; 0 and anything above 5 fall to white.
Color getQualityColor(int quality) {
  switch (quality) {
    case 1:
      return Color::rgb(0x7ad84a);
    case 2:
      return Color::rgb(0x58b8f4);
    case 3:
      return Color::rgb(0xc48af0);
    case 4:
      return Color::rgb(0xffa040);
    case 5:
      return Color::rgb(0xff5a4a);
    default:
      return kWhite;
  }
}

ItemTimeOverAlertLayer::ItemTimeOverAlertLayer(const Json& params)
    : ItemTimeOverAlertLayer(fromJsonOr<std::vector<ItemData>>(params["data"]["items"]),
                             fromJsonOr<ItemTimeOverInfo>(params["info"])) {}

ItemTimeOverAlertLayer::ItemTimeOverAlertLayer(std::vector<ItemData> items, ItemTimeOverInfo info)
    : NormalAlertLayer(rowOf(info)), items_(std::move(items)), info_(std::move(info)) {
  // Stable, so items with equal numbers keep the order they came in. An item without a number
  // counts as 0: 3, none, 5 becomes 5, 3, none.
  std::ranges::stable_sort(items_, std::greater{}, [](const ItemData& item) { return item.seq.value_or(0); });
}

// The base class's init() is not called, so the frame, the touch blocking and the closing rules
// are all set up here.
void ItemTimeOverAlertLayer::init() {
  setEnableBackKeyToClose(info_.enableBack);
  setEnableOutside(info_.enableOutside);
  addBlockLayer();
  // The ribbon and the message hang from the top edge, while the row and the buttons stand at
  // fixed heights from the bottom. At a height of 420 the message is centred at 334, just over the
  // row's top at 140 + 180 = 320, so a lower frame brings the two together.
  const Size size{kFrameWidth, info_.alertHeight};
  Node& frame = setRootNode(create<Sprite>("#alert_frame.png", size));
  frame.setName("pnlMain");
  frame.setPosition(contentSize().center());
  frame.setAnchoring({.position = kAnchorCenter});
  setBlock(frame);

  auto* ribbon = frame.add<Sprite>("#alert_ribbon.png", Size{380, 100});
  ribbon->setPosition({size.width / 2, size.height - 10});
  auto* title =
      ribbon->add<Label>(info_.title, TextStyle{.size = 40, .bold = true, .outline = TextOutline{{122, 28, 20}, 4}});
  title->setName("labTitle");
  // In the ribbon's own space, where 190 is half of its width of 380.
  title->setPosition({190, 59});

  auto* message =
      frame.add<Label>(info_.msg, TextStyle{.size = 23, .color = kMessageColor, .fitWidth = kRowSize.width});
  message->setName("labMsg");
  message->setPosition({size.width / 2, size.height - 86});

  if (info_.needCloseBtn) {
    auto close = ButtonHelper::createScaleButton(create<Sprite>("#btn_close.png"), 0.95f);
    close->setName("btnClose");
    close->setPosition({size.width - 20, size.height - 20});
    // The local `close` hides the method of that name, hence the explicit `this->`.
    close->onButtonClicked([this] { this->close(); });
    frame.addChild(std::move(close));
  }
  initItems(frame);
  initButtons(frame);
  // Comes last, when the row and the buttons are in place.
  show();
}

void ItemTimeOverAlertLayer::initButtons(Node& frame) {
  const auto make = [this, &frame](const std::optional<ButtonId>& type, const std::string& caption,
                                   void (AlertDelegate::*report)(AlertLayerBase&), std::string name) -> ZyButton* {
    // A button needs both a type and a caption; with either missing the result is null, which the
    // placing below allows for.
    if (!type || caption.empty()) return nullptr;
    auto button = ButtonHelper::createButtonWithType(*type, caption);
    if (!button) return nullptr;
    button->setName(std::move(name));
    button->onButtonClicked([this, report] {
      // The target is looked up at the press, not when the button is made, so one set later still
      // gets the report. When there is a target the dialog is not hidden here; that is left to the
      // target.
      if (getTarget()) return (*getTarget().*report)(*this);
      hide();
    });
    return frame.addChild(std::move(button));
  };
  ZyButton* left = make(info_.leftBtnType, info_.leftBtnTitle, &AlertDelegate::alertDidClickedLeft, "btnLeft");
  ZyButton* right = make(info_.rightBtnType, info_.rightBtnTitle, &AlertDelegate::alertDidClickedRight, "btnRight");
  const float middle = frame.contentSize().width / 2;
  // Two buttons stand 155 to either side of the middle, at 171 and 481 in a frame 652 wide. A lone
  // button, left or right, takes the middle at 326.
  const float apart = left && right ? kButtonsApart : 0;
  if (left) left->setPosition({middle - apart, kButtonsY});
  if (right) right->setPosition({middle + apart, kButtonsY});
}

void ItemTimeOverAlertLayer::initItems(Node& frame) {
  const float width = kCellWidth * static_cast<float>(items_.size());
  auto* row = frame.add<ScrollView>(kRowSize, ScrollView::Direction::kHorizontal);
  row->setName("scrollItems");
  row->setPosition({(frame.contentSize().width - kRowSize.width) / 2, kRowBottom});
  row->setInnerSize({std::max(width, kRowSize.width), kRowSize.height});
  // A short row stands still in the middle.
  row->setBounceEnabled(width > kRowSize.width);
  // Three items take 390 of the 572, so the row starts at 91 and the first cell is centred at 91 +
  // 65 = 156. Five take 650, so the start is 0 and the row scrolls.
  const float left = std::max(0.f, (kRowSize.width - width) / 2);
  for (size_t i = 0; i < items_.size(); ++i) {
    const ItemData& item = items_[i];
    const float x = left + kCellWidth * (static_cast<float>(i) + 0.5f);
    auto* cell = row->container().add<ItemNode>(item, true);
    cell->setPosition({x, kRowSize.height - 70});
    auto* name = row->container().add<Label>(item.name.value_or(""), TextStyle{.size = 20,
                                                                               .color = getQualityColor(item.quality),
                                                                               .outline = TextOutline{{74, 44, 34}, 2},
                                                                               .fitWidth = kNameWidth});
    name->setPosition({x, 16});
  }
}

}  // namespace lumora
