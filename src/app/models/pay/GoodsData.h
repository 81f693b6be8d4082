// A goods item that the shop sells, for money or for diamonds, with what it holds and how its purchase is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/item/ItemData.h"
#include "base/JsonFields.h"

namespace lumora {

/// One entry of a goods' contents, as the catalogue and the orders list them.
struct GoodsItem {
  int64_t id = 0;
  double count = 0;
  bool isFirstGift = false;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("count", asCount(self.count));
    field("isFirstGift", self.isFirstGift);
  }
  bool operator==(const GoodsItem&) const = default;
};

/// How the payment-success dialog shows the purchase.
enum class PaySuccessType {
  kMessageOnly = 0,
  kBigItem = 1,
  kGrid = 2,
  kGridWithoutPackage = 3,
  kGridWithoutGiftMarks = 4
};

class GoodsData {
 public:
  int64_t id = 0;
  std::string name;
  /// In yuan; none or 0: not sold for money.
  std::optional<double> rmb;
  /// None or 0: not sold for diamonds.
  std::optional<int64_t> diamond;
  /// The goods' main item; the first entry of `items` when not given.
  std::optional<int64_t> itemId;
  std::vector<GoodsItem> items;
  /// Given on top of `items` with the first purchase of this goods.
  std::vector<GoodsItem> firstItems;
  bool enableCoupon = false;
  bool isDisableDiscount = false;
  /// The purchase rebate applies to it.
  bool isRebate = false;
  std::vector<int> supportPayTypes;
  /// Those of `supportPayTypes` that the shop recommends; the rest are the others.
  std::vector<int> recommendPayTypes;
  std::optional<int> paySuccessType;
  int64_t gainDiamond = 0;
  int64_t gainDiamondVip = 0;
  double gainGold = 0;
  std::optional<int64_t> packageId;
  std::string giftDesc;
  std::string firstGiftDesc;
  std::string specialDesc;
  std::string icon;
  std::string shopSubtitle;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("name", self.name);
    field("rmb", self.rmb);
    field("diamond", self.diamond);
    field("itemId", self.itemId);
    field("items", self.items);
    field("firstItems", self.firstItems);
    field("enableCoupon", self.enableCoupon);
    field("isDisableDiscount", self.isDisableDiscount);
    field("isRebate", self.isRebate);
    field("supportPayTypes", self.supportPayTypes);
    field("recommendPayTypes", self.recommendPayTypes);
    field("paySuccessType", self.paySuccessType);
    field("gainDiamond", self.gainDiamond);
    field("gainDiamondVip", self.gainDiamondVip);
    field("gainGold", self.gainGold);
    field("packageId", self.packageId);
    field("giftDesc", self.giftDesc);
    field("firstGiftDesc", self.firstGiftDesc);
    field("specialDesc", self.specialDesc);
    field("icon", self.icon);
    field("shopSubtitle", self.shopSubtitle);
  }

  int64_t getId() const { return id; }
  const std::string& getName() const { return name; }
  std::optional<double> getRmb() const { return rmb; }
  std::optional<int64_t> getDiamond() const { return diamond; }
  bool isSoldForMoney() const { return rmb.value_or(0) > 0; }
  bool isSoldForDiamonds() const { return diamond.value_or(0) > 0; }
  /// "6元" or a diamond picture and the count, in the rich label's mark-up.
  std::string getRichPriceString(float scale = 1) const;
  /// The catalogue's record of the main item, or none.
  std::optional<ItemData> getItemConfig() const;
  int64_t getItemId() const;
  bool getEnableCoupon() const { return enableCoupon; }
  bool getIsDisableDiscount() const { return isDisableDiscount; }
  const std::vector<int>& getSupportPayTypeList() const { return supportPayTypes; }
  std::vector<int> getRecommendPayTypeList() const;
  std::vector<int> getNotRecommendPayTypeList() const;
  PaySuccessType getPaySuccessType() const { return static_cast<PaySuccessType>(paySuccessType.value_or(0)); }
  int64_t getGainDiamondCount(bool isVip) const { return isVip && gainDiamondVip > 0 ? gainDiamondVip : gainDiamond; }
  double getGainGoldCount() const { return gainGold; }
  std::optional<int64_t> getPackageId() const { return packageId; }
  /// The contents as catalogue records, each with its count.
  std::vector<ItemData> getItemDataArr() const;
  const std::vector<GoodsItem>& getItems() const { return items; }
  const std::string& getGiftDesc() const { return giftDesc; }
  const std::string& getFirstGiftDesc() const { return firstGiftDesc; }
  const std::string& getSpecialDesc() const { return specialDesc; }
};

/// Goods are shared between the catalogue, the orders and the dialogs, and never changed once made.
using Goods = std::shared_ptr<const GoodsData>;

/// A catalogue record of that entry, with its count and gift marks; the bare id when the catalogue lacks it.
ItemData makeItemData(const GoodsItem& entry);

}  // namespace lumora
