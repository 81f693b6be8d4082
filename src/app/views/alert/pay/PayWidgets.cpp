/*
 * Supplies the building blocks of the purchase dialogs: nodes, buttons, texts and the spacing of
 * item rows, and the alert record with its table row applied. The free functions hand the caller
 * an owned node or a plain value. The node classes lay out fixed children in init(), or build them
 * on demand, and keep weak handles to those they change later, because the parent node owns them.
 */
#include "app/views/alert/pay/PayWidgets.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/models/pay/VipManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/views/public/ItemNode.h"
#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Color kBrown{64, 24, 0};
constexpr Color kDeductibleColor{255, 80, 0};
constexpr float kFlagHeight = 36;
constexpr float kFlagPadding = 13;
constexpr float kVipBarWidth = 330;
constexpr float kVipBarHeight = 22;
constexpr double kExpAnimSeconds = 0.8;

/// Alert rows name their buttons by a picture of the words; the pay dialogs write the words themselves.
std::string buttonTitle(const std::string& icon) {
  // Picture names not listed here come back unchanged, so a row may also hold the words of a
  // button directly.
  static const std::map<std::string, std::string, std::less<>> kWords{
      {"btn_word_qd.png", "确定"},       {"btn_word_qx.png", "取消"},     {"btn_word_hzfs.png", "换种方式"},
      {"btn_word_cxgm.png", "重新购买"}, {"btn_word_vip.png", "VIP特权"}, {"btn_word_qrz.png", "去入座"},
      {"btn_word_qsy.png", "去使用"}};
  const auto found = kWords.find(icon);
  return found == kWords.end() ? icon : found->second;
}

}  // namespace

// The id is kept even when no row is found. With a row, its message replaces the default one even
// if it is empty, while the title and the left button's style keep their defaults.
PayAlertInfo PayAlertInfo::fromRow(AlertId id, const Placeholders& values) {
  PayAlertInfo info{.id = id};
  const AlertRow* row = gTables->alerts().find(id);
  if (!row) return info;
  info.msg = fillPlaceholders(row->msg, values);
  info.alignment = row->alignment;
  info.leftBtnIcon = buttonTitle(row->leftBtnIcon);
  info.rightBtnIcon = buttonTitle(row->rightBtnIcon);
  // The number from the row is cast without a range check; createPayButton() tries the orange
  // style when a type yields no button.
  if (row->rightBtnType) info.rightBtnType = static_cast<ButtonId>(*row->rightBtnType);
  info.needCloseBtn = row->needCloseBtn;
  info.enableBack = row->enableBack;
  info.enableOutside = row->enableOutside;
  return info;
}

std::unique_ptr<ZyButton> createPayButton(ButtonId type, const std::string& title) {
  auto button = ButtonHelper::createButtonWithType(type, title);
  if (!button) button = ButtonHelper::createButtonWithType(ButtonId::kOrangeButton, title);
  return button;
}

void GoodsIconNode::init() {
  setContentSize(size_);
  add<Sprite>("#alert_bg_block_05.png", size_)->setPosition(size_.at({0.5f, 0.5f}));
}

void GoodsIconNode::resetData(const Goods& goods, bool showCount) {
  // The old icon goes before the check for goods, so that null goods leave an empty frame instead
  // of the previous picture.
  if (icon_) icon_->removeFromParent();
  if (!goods) return;
  std::optional<ItemData> item = goods->getItemConfig();
  // An item without a configuration is still shown, by a record that carries just its id.
  if (!item) {
    item = ItemData{};
    item->id = goods->getItemId();
  }
  // Only the first item of the goods is pictured, so its count is the one that applies; without
  // items the record's own count stands.
  if (!goods->items.empty()) item->count = goods->items.front().count;
  auto node = create<ItemNode>(std::move(item), showCount);
  // The scale comes from the width alone and keeps the proportions: a node 160 wide in a frame of
  // 120 is drawn at 0.75.
  node->setScale(size_.width / node->contentSize().width);
  node->setPosition(size_.at({0.5f, 0.5f}));
  icon_ = addChild(std::move(node));
}

void PayTypePickerCell::init() {
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  add<Sprite>("#alert_bg_block_05.png", kSize)->setPosition(kSize.at({0.5f, 0.5f}));
  auto* icon = add<Sprite>("#public_empty.png");
  icon->setPosition({kSize.width / 2, 44});
  icon_ = icon;
  name_ = add<Label>("", TextStyle{.size = 16, .color = kBrown, .align = TextAlign::kCenter});
  name_->setPosition({kSize.width / 2, 12});
  deductible_ = add<Label>("", TextStyle{.size = 14, .color = kDeductibleColor, .bold = true});
  deductible_->setAnchorPoint({1, 1});
  deductible_->setPosition({kSize.width - 4, kSize.height - 3});
}

void PayTypePickerCell::resetData(const PayTypeRow& payType, bool /*isDisableDiscount*/, double price) {
  payType_ = payType;
  price_ = price;
  // The handle is typed as a plain node, so the cast is needed to reach setImage(); it also yields
  // null once the icon is gone.
  if (auto* icon = dynamic_cast<Sprite*>(icon_.get())) {
    icon->setImage("#" + payType.smallIcon);
  }
  name_->setText(payType.name);
}

// Zero or a negative amount empties the label, which clears the mark of an earlier coupon.
void PayTypePickerCell::updateCouponDeductible(double yuan) {
  deductible_->setText(yuan > 0 ? "减" + numberText(yuan) + "元" : "");
}

// Rebuilds the node on each call. The icon comes first because its size becomes the node's size,
// from which both positions are worked out.
void VipIconNode::setLevelIcon(const std::string& levelMarkup, const std::string& iconName) {
  removeAllChildren();
  auto* icon = add<Sprite>(iconName.starts_with("#") ? iconName : "#" + iconName);
  setContentSize(icon->contentSize());
  icon->setPosition(contentSize().at({0.5f, 0.5f}));
  auto* level = add<RichLabel>(RichLabel::Params{.fontSize = 24});
  level->setString(levelMarkup);
  // The x is a left edge, so the digits must be set before their width is read: an icon 100 wide
  // with digits 40 wide gives 30.
  level->setPosition({(contentSize().width - level->contentSize().width) / 2, contentSize().height * 0.45f});
}

// Reads the VIP state once, so a node that is already built does not follow later changes of the
// points.
void PayVipInfoNode::init() {
  VipManager& vip = gMgr->getVipManager();
  const int level = vip.getCurrentVipLevel();
  const auto current = vip.getVipDataWithLevel(level);
  const auto next = vip.getVipDataWithLevel(level + 1);
  setContentSize({563, 100});

  auto* crown = add<Sprite>("#" + (current ? current->icon : std::string("public_vip_0.png")));
  crown->setPosition({70, 50});
  add<Sprite>("#public_progress_a_02.png", Size(kVipBarWidth, kVipBarHeight))->setPosition({300, 62});
  auto* bar = add<Sprite>("#public_progress_a_01.png", Size(kVipBarWidth, kVipBarHeight));
  // Anchored at its left end, the bar grows to the right when its x scale changes.
  bar->setAnchorPoint({0, 0.5f});
  bar->setPosition({300 - kVipBarWidth / 2, 62});
  bar_ = bar;
  barWidth_ = kVipBarWidth;
  const int64_t need = next ? current->needExp : 0;
  const int64_t exp = vip.getExp();
  // No next level means nothing is needed and the bar is full. Otherwise 150 points of 600 give a
  // share of 0.25, and a surplus is cut to 1. The floor of 0.02 below keeps a sliver visible at
  // zero points.
  const float share = need > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.f, 1.f) : 1.f;
  bar->setScaleX(std::max(share, 0.02f));
  std::string text = next ? "再获得" + std::to_string(std::max<int64_t>(need - exp, 0)) + "点贵族积分升级VIP" +
                                std::to_string(next->level)
                          : "已达到最高贵族等级";
  // After a failed payment the hint replaces the count of missing points, whatever the level.
  if (payState_ == 0) text = "任意充值可增加贵族积分";
  text_ = add<Label>(text, TextStyle{.size = 20, .color = kBrown, .align = TextAlign::kCenter});
  text_->setAnchorPoint({0.5f, 0.5f});
  text_->setPosition({300, 28});
}

// Replays the growth up to the share that init() has set. The start is 60% of that share, not the
// points held before the payment: a bar at 0.5 drops to 0.3 and passes 0.4 halfway. Without goods
// nothing moves.
void PayVipInfoNode::playAddExpAnim() {
  if (!bar_ || !goods_) return;
  const float from = bar_->scale().x;
  bar_->setScaleX(std::max(from * 0.6f, 0.02f));
  const float start = bar_->scale().x;
  // The weak handle lets the tween run on harmlessly if the bar is removed meanwhile.
  bar_->runAction(act::tween(kExpAnimSeconds, [bar = Weak<Node>(bar_), start, from](float progress) {
    if (bar) bar->setScaleX(start + (from - start) * progress);
  }));
}

std::unique_ptr<Node> createRedFlag(const std::string& text) {
  auto flag = create<Node>();
  // The label is made first because its width sets the flag's, 80 points of text giving 106, but
  // it is added after the background so that it is drawn on top.
  auto label = create<Label>(text, TextStyle{.size = 20, .color = kWhite, .shadow = TextShadow{kWhite, {1, 0}}});
  const float width = kFlagPadding + label->contentSize().width + kFlagPadding;
  flag->setContentSize({width, kFlagHeight});
  flag->add<Sprite>("#public_redpoint_1.png", Size(width, kFlagHeight))->setPosition({width / 2, kFlagHeight / 2});
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition({width / 2, kFlagHeight / 2});
  flag->addChild(std::move(label));
  return flag;
}

// Tries the roomy slots, then the tight ones, then gives up on fitting. With 400 available, a cell
// of 70, slots of 100 and 80 and margins of 20, three cells take 320 and keep the fixed gap. Four
// need 420, but 340 in tight slots, so the spare (400 - 300) / 4 = 25 becomes the gap. Five need
// 420 even then and get the fallback values.
ItemRowLayout itemRowLayout(size_t count, float available, float cell, float wide, float narrow, float margins,
                            float fallbackGap, float fallbackLeft) {
  const auto n = static_cast<float>(count);
  if (n * wide + margins < available) return {.gap = 90, .width = n * wide + margins};
  if (n * narrow + margins < available) {
    return {.gap = n > 0 ? (available - (n * cell + margins)) / n : 0, .width = available};
  }
  return {.gap = fallbackGap, .width = available, .leftMargin = fallbackLeft};
}

TextAlign payTextAlign(AlertAlignment alignment) {
  switch (alignment) {
    case AlertAlignment::kLeft:
      return TextAlign::kLeft;
    case AlertAlignment::kRight:
      return TextAlign::kRight;
    default:
      return TextAlign::kCenter;
  }
}

std::unique_ptr<RichLabel> createPayMessage(const std::string& text, float width, AlertAlignment alignment) {
  auto label = create<RichLabel>(RichLabel::Params{
      .fontSize = 23, .fontColor = kBrown, .maxWidth = width, .lineSpace = 1, .align = payTextAlign(alignment)});
  label->setString(text);
  return label;
}

// The frame's size has to be read before the frame is moved into the root. `placed` is a weak
// handle, so it lasts only as long as the returned root keeps the frame.
std::unique_ptr<Node> centredFrameRoot(std::unique_ptr<Node> frame, Size dialogSize, Weak<Node>& placed) {
  auto root = create<Node>();
  root->setContentSize(frame->contentSize());
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(dialogSize.at({0.5f, 0.5f}));
  placed = root->addChild(std::move(frame));
  return root;
}

}  // namespace lumora
