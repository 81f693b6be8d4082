/*
 * Builds the square item cells and turns an item's count into short text. A cell keeps its item in
 * the base class; resetData() stores it, asks the subclass for the icon's address and then lets it
 * refresh its count or frame. Both steps are virtual, so each subclass calls resetData() from its
 * own constructor, once its children exist.
 */
#include "app/views/public/ItemNode.h"

#include <cmath>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pay/ItemManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/Shapes.h"
#include "app/utils/NumberText.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kLargeSide = 120;
constexpr float kSmallSide = 30;
constexpr double kLargestPlainCount = 9'999'999;
constexpr double kFenPerYuan = 100;

// Counts up to 9,999,999 are written out. Above that, 12,345,678 gives "1234万+" and exactly
// 100,000,000 gives "1亿"; the plus marks a remainder that was cut off. Without the floor, the
// format would round 1234.57 up to 1235.
std::string shortCount(double count) {
  if (count <= kLargestPlainCount) return fmt::format("{}", count);
  const NumberUnit unit = count >= 1e8 ? NumberUnit{"亿", 1e8} : NumberUnit{"万", 1e4};
  return fmt::format("{:.0f}{}{}", std::floor(count / unit.value), unit.name,
                     std::fmod(count, unit.value) > 0 ? "+" : "");
}

// A record that names only an id and a count, as awards and goods do, carries none of the icons that the catalogue may
// give the item.
std::string catalogueIconUrl(const ItemData& item, const std::string& (ItemData::*url)() const) {
  // The getter returns a reference into this local record, so the function returns the string by
  // value, copied before the record goes.
  const std::optional<ItemData> record = gMgr->getItemManager().getItemConfigDataWithId(item.id);
  return ((record ? *record : item).*url)();
}

}  // namespace

ItemCellBase::ItemCellBase(float side, float cornerCut) {
  setContentSize({side, side});
  setAnchorPoint(kAnchorCenter);
  auto* clip = add<ClippingNode>(newRectNode({{}, contentSize()}, evenCuts(cornerCut)));
  icon_ = clip->add<NetImage>("", kLoadingPicture, contentSize());
}

void ItemCellBase::resetData(std::optional<ItemData> item) {
  setData(std::move(item));
  // The address is worked out from data_, so the new item has to be stored first.
  icon_->setUrl(data_ ? iconUrl(*data_) : "");
  reloadDetails();
}

ItemCellBase& ItemCellBase::setDefaultImage(std::string picture) {
  icon_->setDefaultSpriteName(std::move(picture));
  return *this;
}

Color getCountColor(const ItemData& item) { return item.hasLastDate && item.count <= 0 ? Color{255, 0, 0} : kWhite; }

ItemNode::ItemNode(std::optional<ItemData> item, bool needCount) : ItemCellBase(kLargeSide, 10) {
  frame_ = add<Sprite>("#alert_bg_gradual_25.png", contentSize());
  frame_->setPosition(contentSize().center());
  frame_->setColor({252, 134, 4});
  frame_->setScale(1.01f);
  if (needCount) {
    count_ =
        add<Label>("", TextStyle{.size = 26, .outline = TextOutline{{36, 24, 10}, 2}, .fitWidth = kLargeSide - 16});
    count_->setAnchorPoint({1, 0});
    count_->setPosition({kLargeSide - 8, 6});
  }
  resetData(std::move(item));
}

void ItemNode::reloadDetails() {
  frame_->setVisible(getData().has_value());
  // There is no count label unless the constructor was asked for one.
  if (!count_) return;
  // A count of zero or less is hidden, although its text is still set below.
  count_->setVisible(getData() && getData()->count > 0);
  if (getData()) count_->setText(getNumberStr(getData()->count));
}

std::string ItemNode::getCountStr(const ItemData& item, bool inYuan) {
  // 1250 fen reads "12.5元". This case comes first, so coupons and dates play no part in a price.
  if (inYuan) return fmt::format("{}元", item.count / kFenPerYuan);
  // A coupon shows no number: just the expired word at exactly 0, otherwise nothing.
  if (item.isCoupon()) return item.count == 0 ? "过期" : "";
  if (!item.hasLastDate) return shortCount(item.count);
  // For a dated item the count is the days left.
  return item.count > 0 ? shortCount(item.count) + "天" : "过期";
}

ItemMiddleNode::ItemMiddleNode(std::optional<ItemData> item) : ItemCellBase(kSmallSide, 0) {
  resetData(std::move(item));
}

std::string ItemMiddleNode::iconUrl(const ItemData& item) const {
  return catalogueIconUrl(item, &ItemData::getMiddleIconUrl);
}

ItemSmallNode::ItemSmallNode(std::optional<ItemData> item) : ItemCellBase(kSmallSide, 1) { resetData(std::move(item)); }

std::string ItemSmallNode::iconUrl(const ItemData& item) const {
  return catalogueIconUrl(item, &ItemData::getSmallIconUrl);
}

SignItemNode::SignItemNode(std::optional<ItemData> item, bool needCount) : ItemCellBase(kLargeSide, 0) {
  if (needCount) {
    count_ = add<BitmapLabel>("", "fonts/white_num_s.fnt");
    count_->setAnchorPoint({0.5, 0});
    count_->setPosition(contentSize().at({0.7, 0}));
    count_->setScale(1.5f);
  }
  resetData(std::move(item));
}

std::string SignItemNode::iconUrl(const ItemData& item) const {
  // An icon set on the item itself wins, and the catalogue is not asked.
  return item.hasOwnSignIcon() ? item.getSignIconUrl() : catalogueIconUrl(item, &ItemData::getSignIconUrl);
}

void SignItemNode::reloadDetails() {
  if (!count_) return;
  count_->setText(getData() ? getCountStr(*getData()) : "");
  if (getData()) count_->setColor(getCountColor(*getData()));
}

std::string SignItemNode::getCountStr(const ItemData& item) {
  // Unlike ItemNode::getCountStr(), an item that has run out gives an empty text here, not the
  // expired word.
  if (item.isCoupon() || item.count < 1) return "";
  return shortCount(item.count) + (item.hasLastDate ? "天" : "");
}

}  // namespace lumora
