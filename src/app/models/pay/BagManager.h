// The player's bag as far as payments see it: the discount coupons, their locks by orders, and the items that a
// purchase adds. It lives in memory until a store's bag stands behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/pay/CouponItem.h"
#include "app/models/pay/GoodsData.h"
#include "base/Event.h"

namespace lumora {

/// Sent whenever the player's items change.
inline constexpr Event<> EVENT_PUBLISH_USER_ITEMS{"onPublishUserItems"};
struct AddItemsAnswer {
  int code = 0;
};
inline constexpr Event<AddItemsAnswer> EVENT_RESPONSE_ADD_ITEMS{"responseAddItems"};

class BagManager : public ManagerBase {
 public:
  /// The coupon that takes most off a price in fen, of those that are free and take off less than the price.
  Coupon getCouponItemDataWithPrice(int64_t priceFen) const;
  /// In fen; 0 for an item that is no coupon of the bag.
  int64_t getCouponDeductible(int64_t itemId) const;
  const std::vector<Coupon>& getCoupons() const { return coupons_; }

  /// Puts a coupon in the bag; the item must be of the coupon kind. A coupon with a term runs out soon.
  Coupon addCoupon(ItemData item, int64_t deductibleFen);
  /// Holds the coupon for an order; false when it is gone or held by another.
  bool lockCoupon(const CouponItem& coupon, const std::string& orderId);
  /// Frees what that order held. A second call for one order does nothing.
  void addCouponUnlockOrder(const std::string& orderId);
  /// The coupon no longer counts among the items that run out soon.
  void removeWillOverItem(const CouponItem& coupon) { willOver_.erase(coupon.bid); }
  bool isWillOverItem(const CouponItem& coupon) const { return willOver_.contains(coupon.bid); }
  /// A paid order used the coupon up: it leaves the bag.
  void spendCoupon(const CouponItem& coupon) { replace(coupon, std::nullopt); }
  /// The server says the coupon no longer exists.
  void setCouponCountZero(const CouponItem& coupon);

  /// Asks for the bag again; here it only tells the listeners.
  void requestBagInfo(int64_t pid);
  void requestAddItems(int64_t pid, const std::vector<GoodsItem>& items);
  const std::vector<GoodsItem>& getAddedItems() const { return added_; }

 private:
  void replace(const CouponItem& coupon, std::optional<CouponItem> next);

  std::vector<Coupon> coupons_;
  std::vector<GoodsItem> added_;
  std::set<int64_t> willOver_;
  int64_t nextBid_ = 1;
};

}  // namespace lumora
