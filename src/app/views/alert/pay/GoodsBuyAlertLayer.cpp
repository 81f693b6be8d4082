/*
 * Shows one piece of goods with its limits and price, and a button whose meaning depends on
 * whether the player may buy it and can pay. showGoodsBuyAlert reports the showing and opens the
 * layer. In init, evaluateLimits first settles the texts, the button title and any top-up goods,
 * and layout then builds the frame from them. The title carries the decision on to
 * confirmOnClicked, which leads either to a store tab or to the target with a coupon. Closing goes
 * to the target as well, and without one the dialog just hides.
 */
#include "app/views/alert/pay/GoodsBuyAlertLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/EventActionId.h"
#include "app/models/Managers.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/pay/PayStatistics.h"
#include "app/models/pay/VipManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/store/StoreData.h"
#include "app/uikit/Application.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/button/CouponButtonProtocal.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/views/alert/pay/PayWidgets.h"
#include "app/views/public/AlertFrameNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Color kBrown{64, 24, 0};
constexpr Color kDetailColor{159, 119, 87};
constexpr Color kRefusalColor{244, 0, 37};
constexpr float kContentWidth = 440;
constexpr float kIconScale = 0.86f;
constexpr float kIconSide = 120;
// The icon's drawn height, 120 * 0.86 = 103.2, is the least the header takes.
constexpr float kHeaderHeight = kIconSide * kIconScale;
constexpr float kTitleX = 149.2f;
constexpr float kGap = 16;
constexpr float kFrameExtra = 82;
constexpr float kContentBottom = 26;
/// The frame's roof above its body.
constexpr float kRoof = 150;

std::unique_ptr<Label> label(const std::string& text, float size, Color color, float wrap = 0,
                             TextAlign align = TextAlign::kCenter) {
  return create<Label>(text, TextStyle{.size = size, .color = color, .align = align, .dimensions = {wrap, 0}});
}

}  // namespace

void GoodsBuyAlertLayer::init() {
  addBlockLayer();
  // Without goods only the blocking layer is made, since everything after this dereferences
  // goods_.
  if (!goods_) return;
  evaluateLimits();
  layout();
}

void GoodsBuyAlertLayer::evaluateLimits() {
  VipManager& vip = gMgr->getVipManager();
  const int vipLevel = vip.getCurrentVipLevel();
  const std::optional<ItemData> item = goods_->getItemConfig();
  // 0 stands for no limit, so goods without an item skip both checks.
  const int needLevel = item ? item->level : 0;
  const int vipLimit = item ? item->vipLimit : 0;
  const int level = item ? vip.getUserLevel() : 0;
  // Goods without a diamond price count as 0. They are not buyable here, which also rules out the
  // top-up offer.
  const int64_t price = goods_->getDiamond().value_or(0);
  bool buyable = price > 0;

  if (needLevel > 0) {
    if (level >= needLevel) {
      info_ += fmt::format("使用等级：{}级", needLevel);
    } else {
      buyable = false;
      info_ += fmt::format("<div fontcolor=#ff0000>使用等级：{}级（等级不足）</div>", needLevel);
      hintColor_ = kRefusalColor;
      hint_ = "可通过打牌或购买经验进行升级";
      // More than a caption: confirmOnClicked compares the button's title with this constant to
      // choose where to go.
      title_ = kBuyExp;
    }
  }
  // Checked after the level, so when both fail the text lists both limits but the hint and the
  // title are those of this one.
  if (vipLimit > 0) {
    // The break goes in only between parts, so the text never starts with an empty line.
    if (!info_.empty()) info_ += "\n";
    if (vipLevel >= vipLimit) {
      info_ += fmt::format("贵族限制：{}级", vipLimit);
    } else {
      buyable = false;
      info_ += fmt::format("<div fontcolor=#ff0000>贵族限制：{}级（等级不足）</div>", vipLimit);
      hintColor_ = kRefusalColor;
      hint_ = "游戏内任意充值可增加贵族积分";
      title_ = kUpgradeVip;
    }
  }
  if (item && item->partName) {
    if (!info_.empty()) info_ += "\n";
    info_ += "装备部位：" + *item->partName + "\n装备魅力：" + item->evaluation.value_or("0");
  }
  // A top-up would not help a player whom a limit stops, so the wallet is looked at only past this
  // point.
  if (!buyable) return;
  const Wallet& wallet = gMgr->getPetManager().wallet();
  if (!wallet.isTooDear(price)) return;
  const int64_t diamonds = wallet.getDiamond();
  // Only the shortfall is asked for: a price of 500 with 320 diamonds in hand looks for goods
  // covering 180.
  payGoods_ = gMgr->getGoodsManager().getGoodsWithDeltaDiamond(price - diamonds);
  // With no goods to cover it, the title and the hint stay as they were.
  if (!payGoods_) return;
  hintColor_ = kRefusalColor;
  hint_ = fmt::format("您钻石不足，马上充值{}获得{}钻石吧", payGoods_->getRichPriceString(),
                      payGoods_->getGainDiamondCount(vipLevel > 0));
  title_ = gMgr->getPayManager().getConfirmTitle();
}

// Built from the bottom up, so that the frame takes the height of what it holds.
void GoodsBuyAlertLayer::layout() {
  const std::optional<ItemData> item = goods_->getItemConfig();
  auto content = create<Node>();
  // The lower edge of the next block. Each block is placed from y and then adds its height and a
  // gap: a button 60 high moves it to 70.
  float y = 0;

  auto button = ButtonHelper::createButtonWithType(ButtonId::kA2YellowButton, title_);
  button->setName("btnConfirm");
  button->onButtonClicked([this] { confirmOnClicked(); });
  const float buttonHeight = button->contentSize().height;
  button->setPosition({kContentWidth / 2, y + buttonHeight / 2});
  confirm_ = content->addChild(std::move(button));
  // The coupon belongs to the top-up goods, so a button without a top-up gets none here.
  if (payGoods_) ButtonHelper::addCouponForA2(*confirm_, payGoods_);
  y += buttonHeight + 10;

  if (!hint_.empty()) {
    auto hint = create<RichLabel>(RichLabel::Params{
        .fontSize = 18, .fontColor = hintColor_, .maxWidth = kContentWidth - 40, .align = TextAlign::kCenter});
    hint->setString(hint_);
    hint->setName("labHint");
    // The rich labels here are placed by their top left corner, hence the added height and the
    // halved difference in width.
    hint->setPosition({(kContentWidth - hint->contentSize().width) / 2, y + hint->contentSize().height});
    y += hint->contentSize().height;
    content->addChild(std::move(hint));
  }

  auto price = create<RichLabel>(RichLabel::Params{.fontSize = 23, .fontColor = kBrown});
  price->setString("购买单价：" + goods_->getRichPriceString(0.5f));
  price->setName("labPrice");
  price->setPosition({(kContentWidth - price->contentSize().width) / 2, y + price->contentSize().height});
  y += price->contentSize().height + kGap;
  content->addChild(std::move(price));

  if (item && item->buffInfo && !item->buffInfo->empty()) {
    auto skill = label("装备技能：" + *item->buffInfo, 18, kBrown, 360);
    // The extra 16 leaves 8 above and below the text; at the sides, 360 within 376 leaves 8 as
    // well.
    const float boxHeight = skill->contentSize().height + 16;
    // Added before the text and centred on the same point, so that the text lies on top of it.
    auto* box = content->add<Sprite>("#alert_bg_block_05.png", Size(376, boxHeight));
    box->setPosition({kContentWidth / 2, y + boxHeight / 2});
    skill->setPosition({kContentWidth / 2, y + boxHeight / 2});
    skill->setAnchorPoint({0.5f, 0.5f});
    content->addChild(std::move(skill));
    y += boxHeight + kGap;
  }

  // The && binds before the ?:, so the item's detail is used only when the name is empty and there
  // is an item. Otherwise the name is used, even an empty one.
  const std::string detailText = goods_->getName().empty() && item ? item->detail.value_or("") : goods_->getName();
  auto detail = label(detailText, 18, kDetailColor, 376);
  detail->setName("labDetail");
  detail->setAnchorPoint({0.5f, 0});
  detail->setPosition({kContentWidth / 2, y});
  y += detail->contentSize().height + kGap;
  content->addChild(std::move(detail));

  // The header: the icon at the left, the title and the limits beside it; it grows with the limits.
  Color titleColor = kWhite;
  if (item) {
    // A quality without data leaves the title white.
    if (const auto quality = gMgr->getItemManager().getItemQualityDataWithId(item->quality)) {
      titleColor = quality->getFontColorData();
    }
  }
  auto title =
      create<Label>(goods_->getName(), TextStyle{.size = 28, .color = titleColor, .outline = TextOutline{kBrown, 2}});
  title->setName("labTitle");
  title->setAnchorPoint({0, 0.5f});
  std::unique_ptr<RichLabel> info;
  float headerHeight = kHeaderHeight;
  if (!info_.empty()) {
    info = create<RichLabel>(RichLabel::Params{
        .fontSize = 20, .fontColor = kBrown, .maxWidth = kContentWidth - kTitleX - 20, .lineSpace = 3});
    info->setString(info_);
    info->setName("labInfo");
    // The limits begin 34 below the header's top. At 90 high they need 124 and stretch the header;
    // at 50 they need 84 and it stays at 103.2.
    headerHeight = std::max(headerHeight, 34 + info->contentSize().height);
  }
  // Icon, title and limits all hang from this upper edge, so extra height opens up beneath the
  // icon.
  const float headerTop = y + headerHeight;
  auto* icon = content->add<GoodsIconNode>(Size(kIconSide, kIconSide));
  icon->resetData(goods_, false);
  icon->setScale(kIconScale);
  icon->setAnchorPoint({0, 0.5f});
  icon->setPosition({33, headerTop - kHeaderHeight / 2});
  title->setPosition({kTitleX, headerTop - 14});
  content->addChild(std::move(title));
  if (info) {
    info->setPosition({kTitleX, headerTop - 34});
    content->addChild(std::move(info));
  }
  y = headerTop;
  // The final height is known only now, and the frame size below is derived from it.
  content->setContentSize({kContentWidth, y});

  // A content height of 400 makes the frame 400 + 82 + 150 = 632 high.
  const Size frameSize{kContentWidth, y + kFrameExtra + kRoof};
  auto frame = create<AlertFrameNode>(AlertFrameNode::Params{
      .frameSize = frameSize, .title = "购买", .showCloseNode = true, .frameNodeDidClickedClose = [this] {
        frameNodeDidClickedClose();
      }});
  content->setPosition({0, kContentBottom});
  frame->addChild(std::move(content));
  setRootNode(centredFrameRoot(std::move(frame), contentSize(), frame_));
}

void GoodsBuyAlertLayer::confirmOnClicked() {
  if (!confirm_) return;
  // The caption picks the branch, so a title set elsewhere has to match one of the two constants
  // to lead to the store.
  const std::string title = confirm_->getTitleForState();
  ControllerBase& controller = currentController();
  if (title == kBuyExp || title == kUpgradeVip) {
    hide();
    const bool exp = title == kBuyExp;
    // Missing experience leads to the item tab with its experience sub-tab, a missing VIP level to
    // the gold tab with no sub-tab.
    const auto tab = static_cast<int64_t>(exp ? StoreTabId::kItem : StoreTabId::kGold);
    const std::optional<int64_t> subTab = exp ? std::optional(kStoreSubTabExp) : std::nullopt;
    // A controller that can switch store tabs does so in place; any other is sent to the store
    // scene with the same tabs.
    if (auto* store = dynamic_cast<StoreTabSwitcher*>(&controller)) return store->changeStoreTab(tab, subTab);
    controller.actions().doEventAction(static_cast<int64_t>(EventActionId::kShowStoreScene),
                                       {.tabId = tab, .subTabId = subTab});
    return;
  }
  const CouponButtonProtocal* badge = CouponButtonProtocal::find(*confirm_);
  // Null when the button bears no coupon badge.
  const Coupon coupon = badge ? badge->getCouponItemData() : nullptr;
  if (auto* target = dynamic_cast<GoodsBuyAlertDelegate*>(getTarget().get())) {
    // The dialog is not hidden here; with a target, what follows is the target's decision.
    return target->goodsBuyAlertDidClickedConfirm(*this, coupon);
  }
  hide();
}

void GoodsBuyAlertLayer::frameNodeDidClickedClose() {
  PayManager& pay = gMgr->getPayManager();
  const std::optional<int> payType = pay.getGoodsRecommendPayType(*goods_);
  std::vector<int> shown;
  // The list of shown pay types holds the recommended one, or nothing when there is none.
  if (payType) shown.push_back(*payType);
  paystat::stLEPayAlertButtonClicked(reason_, goods_->id, payType, "关闭", shown,
                                     gMgr->getGoodsManager().isHaveFirstGift(*goods_));
  // Only the frame's close button is reported as a click; a direct call of close() skips the
  // statistics.
  close();
}

void GoodsBuyAlertLayer::close() {
  if (auto* target = dynamic_cast<GoodsBuyAlertDelegate*>(getTarget().get())) {
    return target->goodsBuyAlertDidClickedClose(*this);
  }
  hide();
}

Weak<GoodsBuyAlertLayer> showGoodsBuyAlert(const Goods& goods, const std::string& reason) {
  // Stops before the report too, which reads the goods.
  if (!goods) return nullptr;
  paystat::stLEPayAlertShowed(reason, goods->id, gMgr->getPayManager().getGoodsRecommendPayType(*goods), {},
                              gMgr->getGoodsManager().isHaveFirstGift(*goods));
  return showAlert<GoodsBuyAlertLayer>(goods, reason);
}

}  // namespace lumora
