/*
 * Builds the privileged sign-in dialog, its rules dialog and the bubble with a reward's name and
 * count. The edition's CustomizedManager supplies texts and rewards. The dialog lays out empty
 * labels and two alternative buttons first, and reloadData then fills them according to whether
 * the award is open and whether the game was started from the centre. The rewards are copied into
 * itemList_, from which the grid builds its cells. Button presses go to the current controller if
 * it implements CustomizedSignDelegate; otherwise the dialog hides itself.
 */
#include "app/views/alert/customized/CustomizedSignAlertLayer.h"

#include <algorithm>

#include "app/configs/TableReader.h"
#include "app/configs/rows/ButtonRows.h"
#include "app/models/Managers.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/ItemNode.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

// Positions inside both framed dialogs are in these units, counted from the lower left corner
// before addRoot scales the whole frame.
constexpr Size kRootSize{784, 576};
constexpr std::string_view kFramePicture = "image/customized/customized_frame_bg.png";
constexpr std::string_view kLightPicture = "image/customized/customized_guang.png";
constexpr std::string_view kGotoHint = "进入游戏中心后，点击右下角【我】进入【我的游戏】中启动";
/// The dialog is drawn for a wider screen than a phone held upright, so it shrinks to leave this much either side.
constexpr float kScreenMargin = 8;

// Both sides together: the grid may be at most 784 - 80 = 704 wide, and the award line has the
// same limit.
constexpr float kGridSideMargin = 80;
constexpr float kGridY = 290;
constexpr float kTipsY = 468;
constexpr float kAwardY = 424;
constexpr float kButtonsY = 96;
constexpr float kGotoHintBelow = 58;
// Added to the frame's upper right corner: the close button's centre lands at 784 - 34 = 750, 576
// - 34 = 542.
constexpr Vec2 kCloseFromTopRight{-34, -34};
constexpr Size kCloseSize{62, 62};
constexpr Vec2 kRuleFromTopRight{-120, -40};
constexpr float kPressedScale = 1.06f;

constexpr Size kLightSize{642, 633};
constexpr float kLightBelowMiddle = 30;
// Makes the light about 899 wide and 506 high, so it reaches past the sides of the 784 wide frame.
constexpr Vec2 kLightStretch{1.4f, 0.8f};
constexpr float kLightTurn = 30;
constexpr double kLightTurnSeconds = 0.5;

constexpr float kCellItemAbove = 10;
constexpr float kCellNameBelow = 70;
constexpr float kCellPressedScale = 1.05f;
constexpr double kWaveStep = 0.2;
constexpr double kJumpSeconds = 0.8;
constexpr float kJumpHeight = 20;
constexpr double kRestSeconds = 1;

// The award line keeps this red whatever colour the configuration sets. The brown below is the
// fallback for the other texts and the fixed colour of the information bubble.
constexpr Color kAwardColor{230, 40, 30};
constexpr Color kBrown{105, 50, 20};

/// The name of a currency, as the item table gives it.
struct ItemNameRow {
  int64_t id = 0;
  std::string name;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("name", self.name);
  }
};

std::string itemName(int64_t id) {
  // An id without a row gives an empty name, so a cell can still be shown for it.
  const ItemNameRow* row = gTables->table<ItemNameRow>("ItemConfig").find(id);
  return row ? row->name : "";
}

CustomizedManager& edition() { return gMgr->getManager<CustomizedManager>(); }

// Read when a label is made; labels that exist already keep the colour they were given.
Color textColor() { return edition().getConfig().color.value_or(kBrown); }

// Looked up at each press rather than stored, so the controller that is current at that moment
// answers. The pointer cast gives null when the controller does not implement the interface, and
// callers then hide their dialog.
CustomizedSignDelegate* delegate() { return dynamic_cast<CustomizedSignDelegate*>(&currentController()); }

/// The frame, shrunk to fit the screen, in the middle of it.
Node& addRoot(AlertLayerBase& dialog, Node& root) {
  root.setName("pnlMain");
  root.setContentSize(kRootSize);
  root.setAnchorPoint(kAnchorCenter);
  root.setPosition(dialog.contentSize().center());
  root.setAnchoring({.position = kAnchorCenter});
  // Shrinks but never enlarges: a 720 wide screen gives (720 - 16) / 784, about 0.9, while
  // anything from 800 upwards stays at 1.
  root.setScale(std::min(1.f, (dialog.contentSize().width - 2 * kScreenMargin) / kRootSize.width));
  setBlock(root);
  root.add<Sprite>(kFramePicture, kRootSize)->setAnchorPoint({0, 0});
  return root;
}

std::unique_ptr<ZyButton> closeButton(std::function<void()> clicked) {
  auto close = ButtonHelper::createScaleButton(create<Sprite>("#btn_close_1.png", kCloseSize), kPressedScale);
  close->setName("btnClose");
  close->setPosition(kRootSize.at({1, 1}) + kCloseFromTopRight);
  close->onButtonClicked(std::move(clicked));
  return close;
}

/// The button kind of the rules has no row in the button table: the yellow row, smaller.
std::unique_ptr<ZyButton> ruleButton() {
  // Taken by value, so the smaller sizes below stay out of the shared table.
  ButtonRow row = gTables->BottonConfig().at(ButtonId::kNewYellowButton);
  row.normalFontSize = 24;
  row.height = 56;
  row.minWidth = 110;
  return ButtonHelper::createButtonWithConfig(row, "规 则");
}

}  // namespace

// The reward cell.

void CustomizedSignItemCell::init() {
  ZyButton::init();
  setContentSize(size_);
  setOnScale(kCellPressedScale);
  // The contents hang on a node of their own inside the button, so that the jump moves the picture
  // and name while the cell keeps its place in the grid.
  auto root = create<Node>();
  root->setContentSize(size_);
  root->setAnchorPoint(kAnchorCenter);
  root->setPosition(size_.center());
  auto* item = root->add<ItemNode>(std::nullopt, /*needCount=*/true);
  item->setPosition(size_.center() + Vec2{0, kCellItemAbove});
  // There is no item yet; resetData fills the node and makes it visible.
  item->setVisible(false);
  itemNode_ = item;
  auto* name = root->add<Label>("", TextStyle{.size = 22, .color = textColor(), .fitWidth = size_.width - 10});
  name->setName("labName");
  name->setPosition(size_.center() - Vec2{0, kCellNameBelow});
  nameLabel_ = name;
  // Must be taken before the move below, which leaves `root` empty.
  rootNode_ = root.get();
  setBackground(kNormalButtonState, std::move(root));
}

void CustomizedSignItemCell::resetData(const ItemData& item, int position, bool needAction) {
  // Compares id and count alone. For the same pair the call returns before the jump is touched, so
  // a new `position` or `needAction` has no effect then.
  if (data_ && data_->id == item.id && data_->count == item.count) return;
  data_ = item;
  // Until its icon has come, a currency shows its own picture.
  if (const std::string icon = getItemIcon(static_cast<ItemId>(item.id)); icon != "public_empty.png") {
    itemNode_->setDefaultImage("#" + icon);
  }
  itemNode_->resetData(item);
  itemNode_->setVisible(true);
  nameLabel_->setText(itemName(item.id));
  // An earlier jump may be stopped in mid-air, so the node is also put back in the middle;
  // otherwise the next jump would start from the wrong height.
  rootNode_->stopAllActions();
  rootNode_->setPosition(size_.center());
  if (!needAction) return;
  // A wave from left to right: each cell starts a fifth of a second after the one before.
  rootNode_->runAction(act::sequence(
      act::delay((position - 1) * kWaveStep), act::call([root = rootNode_] {
        // The delay has to run once and the jump for ever, so the jump is started as a separate
        // action. One round is two hops in 0.8 s and 1 s of rest. The 1.8 s round is the same for
        // each cell, which keeps the wave's offsets: the third cell stays 0.4 s behind the first.
        // The weak pointer is checked because the node may have gone by then.
        if (root) {
          root->runAction(
              act::forever(act::sequence(act::jumpBy(kJumpSeconds, {0, 0}, kJumpHeight, 2), act::delay(kRestSeconds))));
        }
      })));
}

// The reward dialog.

void CustomizedSignAlertLayer::init() {
  // Neither the back key nor a touch outside closes this dialog, whereas the rules dialog allows
  // both.
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
  addBlockLayer();
  // Has to come before reloadData, which writes to the labels and nodes created here.
  initLayout();
  reloadData(isAuto_);
}

void CustomizedSignAlertLayer::initLayout() {
  // Stacking inside the root: the frame lies at the bottom, the light at 1, texts, buttons and the
  // grid at 2, and the close button at 3.
  Node& root = addRoot(*this, setRootNode(create<Node>()));
  root_ = &root;
  const CustomizedSignAwardConfig& config = edition().getConfig();

  // An edition without a rule title gets no rules button.
  if (!config.ruleTitle.empty()) {
    if (auto rule = ruleButton()) {
      rule->setName("btnRule");
      rule->setPosition(kRootSize.at({1, 1}) + kRuleFromTopRight);
      rule->onButtonClicked([this] { ruleOnClicked(); });
      root.addChild(std::move(rule), 2);
    }
  }
  tipsLabel_ = root.addChild(newTipsLabel(), 2);
  awardLabel_ = root.addChild(newAwardTipsLabel(), 2);

  // This node and nodeGoto below share the lower part of the frame; reloadData shows one and hides
  // the other. The button's text comes from the configuration.
  auto* confirm = root.add<Node>();
  confirm->setName("nodeConfirm");
  confirm->setZOrder(2);
  auto confirmButton = ButtonHelper::createButtonWithType(ButtonId::kNewYellowButton, config.confirmBtnName, 260.f);
  confirmButton->setName("btnConfirm");
  confirmButton->setPosition({kRootSize.width / 2, kButtonsY});
  confirmButton->onButtonClicked([this] { confirmOnClicked(); });
  confirmBtn_ = confirm->addChild(std::move(confirmButton));
  confirmNode_ = confirm;

  auto* go = root.add<Node>();
  go->setName("nodeGoto");
  go->setZOrder(2);
  go->setVisible(false);
  auto gotoButton = ButtonHelper::createButtonWithType(ButtonId::kNewYellowButton, config.gotoCenterBtnName, 260.f);
  gotoButton->setName("btnGoto");
  // Raised by 14 to y = 110 to make room for the hint, which newGotoTipsLabel puts 58 lower, at
  // 52.
  gotoButton->setPosition({kRootSize.width / 2, kButtonsY + 14});
  gotoButton->onButtonClicked([this] { gotoOnClicked(); });
  go->addChild(std::move(gotoButton));
  go->addChild(newGotoTipsLabel());
  gotoNode_ = go;

  root.addChild(closeButton([this] { closeOnClicked(); }), 3);
}

std::unique_ptr<Label> CustomizedSignAlertLayer::newTipsLabel() {
  auto label = create<Label>("", TextStyle{.size = 22, .color = textColor(), .fitWidth = kRootSize.width - 160});
  label->setName("labTips");
  label->setPosition({kRootSize.width / 2, kTipsY});
  return label;
}

std::unique_ptr<Label> CustomizedSignAlertLayer::newAwardTipsLabel() {
  auto label = create<Label>(
      "", TextStyle{.size = 30, .color = kAwardColor, .bold = true, .fitWidth = kRootSize.width - kGridSideMargin});
  label->setName("labAward");
  label->setPosition({kRootSize.width / 2, kAwardY});
  return label;
}

std::unique_ptr<Label> CustomizedSignAlertLayer::newGotoTipsLabel() {
  auto label = create<Label>(std::string(kGotoHint),
                             TextStyle{.size = 17, .color = textColor(), .fitWidth = kRootSize.width - 120});
  label->setName("labGotoTips");
  label->setPosition({kRootSize.width / 2, kButtonsY + 14 - kGotoHintBelow});
  return label;
}

// Brings the dialog in line with the current sign-in data and may be called again when that
// changes. An open award with a start from the centre gives the claim texts, the confirm button,
// the light and jumping cells. An open award with another start gives the goto button and its
// hint. A closed award gives the confirm button with the text for an award already taken, wherever
// the game was started.
void CustomizedSignAlertLayer::reloadData(bool isAuto) {
  const auto& data = edition().getCustomizedSignData();
  // Without data everything stays as it was. On the first call that means empty texts, a visible
  // confirm button and no grid, and the showing is not yet reported.
  if (!data) return;
  const CustomizedSignAwardConfig& config = edition().getConfig();
  const bool open = data->getEnableAward();
  const bool fromCenter = edition().getIsLaunchFromCenter();

  const bool claimable = open && fromCenter;
  tipsLabel_->setText(claimable ? config.didLaunchFromCenterTips : config.tips);
  // A closed award is tested first, so its text wins over the one about how the game was started.
  awardLabel_->setText(!open ? config.didGetAwardTips : fromCenter ? config.getAwardTips : config.disableGetAwardTips);
  const bool gotoCenter = open && !fromCenter;
  confirmNode_->setVisible(!gotoCenter);
  gotoNode_->setVisible(gotoCenter);
  // Has to be set before the grid is reloaded, because newItemCell passes it on to the cells.
  needAction_ = claimable;
  // The light is created the first time it is needed and afterwards just shown or hidden.
  if (claimable) showGuan();
  if (guan_) guan_->setVisible(claimable);

  // Kept as a copy in the dialog, since the grid's callback looks rewards up by index. A missing
  // list counts as an empty one.
  itemList_ = data->getItemDataArr().value_or(std::vector<ItemData>{});
  // The grid is replaced rather than refilled, because its width follows the number of rewards.
  if (grid_) grid_->removeFromParent();
  const float cells = CustomizedSignItemCell::kSize.width * static_cast<float>(itemList_.size());
  // A short row is as wide as its cells, which keeps it centred: three rewards take 3 × 170 = 510.
  // Five would take 850 and are held to 704.
  const Size gridSize{std::min(cells, kRootSize.width - kGridSideMargin), CustomizedSignItemCell::kSize.height};
  const GridViewLayer::Layout layout{
      .row = 1, .cellSize = CustomizedSignItemCell::kSize, .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  // The grid counts from 0 and newItemCell from 1, because the cell's position in the wave starts
  // at 1.
  auto* grid = root_->add<GridViewLayer>(gridSize, layout, [this](size_t index) { return newItemCell(index + 1); });
  grid->setName("gridItems");
  grid->setZOrder(2);
  grid->setAnchorPoint(kAnchorCenter);
  grid->setPosition({kRootSize.width / 2, kGridY});
  grid->setCellNumber(itemList_.size());
  grid->reloadView();
  grid_ = grid;

  // The exchange sets the flag and returns its former value, so the showing is reported on the
  // first load that has data and not on later reloads.
  if (!std::exchange(didSendShowStatistic_, true)) {
    edition().stShowedCustomizedSignAlert(!open, isAuto ? "true" : "false");
  }
}

std::unique_ptr<Node> CustomizedSignAlertLayer::newItemCell(size_t index) {
  auto cell = create<CustomizedSignItemCell>();
  cell->setName("cell" + std::to_string(index));
  // `index` starts at 1. The checked `at` throws if it does not match itemList_.
  cell->resetData(itemList_.at(index - 1), static_cast<int>(index), needAction_);
  // The reference survives the return below: the unique_ptr hands on ownership, but the cell
  // itself does not move.
  CustomizedSignItemCell& built = *cell;
  cell->onButtonClicked([this, &built] { cellOnClicked(built); });
  return cell;
}

void CustomizedSignAlertLayer::showGuan() {
  if (guan_) return;
  auto* holder = root_->add<Node>();
  holder->setName("nodeGuan");
  holder->setZOrder(1);
  holder->setContentSize(kLightSize);
  holder->setAnchorPoint(kAnchorCenter);
  holder->setPosition(kRootSize.center() - Vec2{0, kLightBelowMiddle});
  // The stretch sits on the holder and the rotation on the sprite inside it. The flattened shape
  // therefore stays level while the light turns within it; with both on one node the ellipse
  // itself would turn.
  holder->setScale(kLightStretch);
  auto* light = holder->add<Sprite>(kLightPicture, kLightSize);
  light->setPosition(kLightSize.center());
  light->runAction(act::forever(act::rotateBy(kLightTurnSeconds, kLightTurn)));
  guan_ = holder;
}

// Position and anchor move together, the anchor by the same distance as a fraction of the frame: a
// point 196 to the right of the middle gives 0.5 + 196 / 784 = 0.75. Scaling works about the
// anchor, hence the growth from that point. Needs root_, so call it after init.
void CustomizedSignAlertLayer::setStartShowPos(Vec2 point) {
  const Vec2 middle = contentSize().center();
  root_->setPosition(point);
  root_->setAnchorPoint(
      {0.5f + (point.x - middle.x) / kRootSize.width, 0.5f + (point.y - middle.y) / kRootSize.height});
}

void CustomizedSignAlertLayer::askDelegate(void (CustomizedSignDelegate::*handler)(CustomizedSignAlertLayer&)) {
  // With a delegate the dialog is not hidden here; whether it closes is up to the handler.
  if (CustomizedSignDelegate* target = delegate()) return (target->*handler)(*this);
  hide();
}

void CustomizedSignAlertLayer::ruleOnClicked() {
  askDelegate(&CustomizedSignDelegate::customizedSignAlertDidClickedRule);
  // The handler above may already have hidden the dialog, so the report goes through the manager
  // and uses none of the dialog's members. The other three click methods keep the same order.
  edition().stClickedButtonAtCustomizedSignAlert("查看规则");
}

void CustomizedSignAlertLayer::confirmOnClicked() {
  askDelegate(&CustomizedSignDelegate::customizedSignAlertDidClickedConfirm);
  edition().stClickedButtonAtCustomizedSignAlert("确定");
}

void CustomizedSignAlertLayer::closeOnClicked() {
  askDelegate(&CustomizedSignDelegate::customizedSignAlertDidClickedClose);
  edition().stClickedButtonAtCustomizedSignAlert("关闭");
}

void CustomizedSignAlertLayer::gotoOnClicked() {
  askDelegate(&CustomizedSignDelegate::customizedSignAlertDidClickedGoto);
  edition().stClickedButtonAtCustomizedSignAlert("去领福利");
}

void CustomizedSignAlertLayer::close() { askDelegate(&CustomizedSignDelegate::customizedSignAlertDidClickedClose); }

void CustomizedSignAlertLayer::cellOnClicked(CustomizedSignItemCell& cell) {
  // A cell that has had no resetData has nothing to show.
  if (!cell.getData() || !cell.getItemNode()) return;
  // On the screen, so that the dialog's own scale counts too.
  const Node& item = *cell.getItemNode();
  const Vec2 lowerLeft = item.toWorld({0, 0});
  const Vec2 upperRight = item.toWorld({item.contentSize().width, item.contentSize().height});
  // The difference of two converted corners carries the scales of all parents: an item 100 wide in
  // a frame at scale 0.5 comes out as 50.
  const Size size{upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
  // The bubble holds its own copy of the item and the rectangle, so it does not depend on the
  // cell, which a reload may remove.
  pushAlert<SignCellInfoLayer>(*cell.getData(), Rect(lowerLeft, size));
}

void CustomizedSignAlertLayer::onExit() {
  // Reported on leaving the screen, so the duration is counted whichever button ended the dialog.
  gZySTMgr->stAlertDuration("特权", secondsOpen());
  AlertLayerBase::onExit();
}

// The rules.

void CustomizedSignHelpLayer::init() {
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
  addBlockLayer();
  Node& root = addRoot(*this, setRootNode(create<Node>()));
  // Goes through close(), so that the controller's handler is asked before the dialog hides
  // itself.
  root.addChild(closeButton([this] { close(); }), 3);
  root.addChild(newTitleLabel(), 2);
  root.addChild(newDetailLabel(), 2);
}

std::unique_ptr<Label> CustomizedSignHelpLayer::newTitleLabel() {
  auto title =
      create<Label>(edition().getConfig().ruleTitle, TextStyle{.size = 40, .color = textColor(), .bold = true});
  title->setName("labTitle");
  title->setPosition({kRootSize.width / 2, kRootSize.height - 124});
  return title;
}

std::unique_ptr<RichLabel> CustomizedSignHelpLayer::newDetailLabel() {
  constexpr float kDetailWidth = 640;
  auto detail = create<RichLabel>(RichLabel::Params{
      .fontSize = 22, .fontColor = textColor(), .maxWidth = kDetailWidth, .lineSpace = 4, .align = TextAlign::kLeft});
  detail->setName("labDetail");
  // The text has to be set before the position, which is worked out from the resulting width: a
  // full 640 wide text starts at (784 - 640) / 2 = 72.
  detail->setString(edition().getConfig().ruleDetail);
  // Centred, and growing downwards from under the title.
  detail->setPosition({(kRootSize.width - detail->contentSize().width) / 2, kRootSize.height - 168});
  return detail;
}

void CustomizedSignHelpLayer::close() {
  // The same choice as askDelegate makes, for the handler that takes the rules dialog.
  if (CustomizedSignDelegate* target = delegate()) return target->customizedSignHelpDidClickedClose(*this);
  hide();
}

// The reward's information.

void SignCellInfoLayer::init() {
  setEnableOutside(true);
  addBlockLayer(kTransparent);
  constexpr Size kBubble{240, 96};
  auto made = create<Sprite>("#alert_bg_block_36.png", kBubble);
  // The plain pointer is taken before ownership passes to the dialog, and is used to place and
  // fill the bubble.
  Sprite* bubble = made.get();
  setRootNode(std::move(made));
  bubble->setName("pnlMain");
  // The bubble's middle, when it floats 6 above the item: an item at y = 300 and 100 high gives
  // 400 + 48 + 6 = 454.
  const float above = rect_.y + rect_.height + kBubble.height / 2 + 6;
  // Keeps the bubble on the screen. Its middle stays at least 120 from either side, so an item
  // centred at x = 60 gets a bubble centred at 120. Near the upper edge it slides down over the
  // item instead of leaving the screen. The clamp needs a screen at least 240 wide.
  bubble->setPosition(
      {std::clamp(rect_.x + rect_.width / 2, kBubble.width / 2, contentSize().width - kBubble.width / 2),
       std::min(above, contentSize().height - kBubble.height / 2)});
  // A name carried by the item itself goes before the one in the item table.
  auto* name =
      bubble->add<Label>(item_.name.value_or(itemName(item_.id)), TextStyle{.size = 26, .color = kBrown, .bold = true});
  name->setName("labName");
  name->setPosition({kBubble.width / 2, 62});
  auto* count = bubble->add<Label>("数量：" + ItemNode::getCountStr(item_), TextStyle{.size = 22, .color = kBrown});
  count->setName("labCount");
  count->setPosition({kBubble.width / 2, 28});
}

Weak<CustomizedSignAlertLayer> showCustomizedSignAlertLayer(bool isAuto) {
  return showAlert<CustomizedSignAlertLayer>(isAuto);
}

bool requestCustomizedSignAward() {
  const auto& sign = edition().getCustomizedSignData();
  // No data, an award that is not open, or a start from elsewhere: nothing is sent, and true means
  // merely that nothing failed.
  if (!sign || !sign->getEnableAward() || !edition().getIsLaunchFromCenter()) return true;
  const SendResult sent = edition().requestCustomizedSignAward(getValue(kPid));
  if (!sent) showToast(std::string(sent.message));
  // True here says that the request went out, not that the award has been granted.
  return static_cast<bool>(sent);
}

Weak<CustomizedSignHelpLayer> showCustomizedSignHelpLayer() { return showAlert<CustomizedSignHelpLayer>(); }

}  // namespace lumora
