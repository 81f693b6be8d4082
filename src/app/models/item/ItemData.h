// One item of the item catalogue: its kind, name, flags, count and icons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/JsonFields.h"

namespace lumora {

class Json;

enum class ItemKind { kNone = 0, kHongBao = 4, kHuafei = 73, kCoupon = 74, kHongBaoKa = 75, kReal = 100 };

class ItemData {
 public:
  int64_t id = 0;
  ItemKind type = ItemKind::kNone;
  std::optional<std::string> name;
  int level = 0;
  int quality = 0;
  std::optional<std::string> detail;
  bool enableSale = false;
  bool enableHe = false;
  bool enableBatchHe = false;
  bool enableEquip = false;
  bool enableUse = false;
  bool enableBatchUse = false;
  bool enableComposite = true;
  double price = 0;
  /// The count is a number of days.
  bool hasLastDate = false;
  double count = 0;
  bool isGift = false;
  bool isFirstGift = false;
  std::optional<int64_t> ver;
  std::optional<std::string> title;
  std::optional<int64_t> termOfValidity;
  std::optional<int> seq;
  int vipLimit = 0;
  bool isRebateGift = false;

  // Set by screens, never read from data.
  std::optional<int64_t> partId;
  std::optional<std::string> partName;
  std::optional<std::string> evaluation;
  std::optional<std::string> buffInfo;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("type", self.type);
    field("name", self.name);
    field("level", self.level);
    field("qa", self.quality);
    field("detail", self.detail);
    field("enableSale", self.enableSale);
    field("enableHe", self.enableHe);
    field("enableBatchHe", self.enableBatchHe);
    field("enableEquip", self.enableEquip);
    field("enableUse", self.enableUse);
    field("enableBatchUse", self.enableBatchUse);
    field("enableComposite", self.enableComposite);
    field("price", self.price);
    field("hasLastDate", self.hasLastDate);
    field("count", asCount(self.count));
    field("isGift", self.isGift);
    field("isFirstGift", self.isFirstGift);
    field("ver", self.ver);
    field("title", self.title);
    field("termOfValidity", self.termOfValidity);
    field("seq", self.seq);
    field("vipLimit", self.vipLimit);
    field("isRebateGift", self.isRebateGift);
  }

  /// Icon names come from the id and a format of the settings, unless one was set. Names, addresses and the answers
  /// about the kind are worked out when first asked for, and then kept.
  const std::string& getIcon() const { return iconName(kBig); }
  const std::string& getMiddleIcon() const { return iconName(kMiddle); }
  const std::string& getSmallIcon() const { return iconName(kSmall); }
  const std::string& getMaxIcon() const { return iconName(kMax); }
  const std::string& getSignIcon() const { return iconName(kSign); }
  const std::string& getCouponIcon() const { return iconName(kCouponButton); }
  void setIcon(std::string icon) { icons_[kBig].name = std::move(icon); }
  void setMiddleIcon(std::string icon) { icons_[kMiddle].name = std::move(icon); }
  void setSmallIcon(std::string icon) { icons_[kSmall].name = std::move(icon); }
  void setSignIcon(std::string icon) {
    icons_[kSign].name = std::move(icon);
    ownSignIcon_ = true;
  }
  /// A sign-in calendar may give a day's reward a picture of its own.
  bool hasOwnSignIcon() const { return ownSignIcon_; }

  const std::string& getIconUrl() const { return iconUrl(kBig); }
  const std::string& getMiddleIconUrl() const { return iconUrl(kMiddle); }
  const std::string& getSmallIconUrl() const { return iconUrl(kSmall); }
  const std::string& getMaxIconUrl() const { return iconUrl(kMax); }
  const std::string& getSignIconUrl() const { return iconUrl(kSign); }

  bool isHuafei() const { return kind() == ItemKind::kHuafei; }
  bool isReal() const { return kind() == ItemKind::kReal; }
  bool isHongBao() const { return kind() == ItemKind::kHongBao; }
  bool isCoupon() const { return kind() == ItemKind::kCoupon; }
  bool isHongBaoKa() const { return kind() == ItemKind::kHongBaoKa; }

  /// "50钻石", "月卡30天", "宝箱x3"; a coupon's name stands alone.
  std::string getNameWithCount(double amount) const;
  /// For the log.
  Json toTable() const;

 private:
  enum IconSize { kBig, kMiddle, kSmall, kMax, kSign, kCouponButton, kIconSizes };
  struct Icon {
    std::optional<std::string> name;
    std::optional<std::string> url;
  };

  const std::string& iconName(IconSize size) const;
  const std::string& iconUrl(IconSize size) const;
  ItemKind kind() const;

  mutable std::array<Icon, kIconSizes> icons_;
  mutable std::optional<ItemKind> kind_;
  bool ownSignIcon_ = false;
};

}  // namespace lumora
