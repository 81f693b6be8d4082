/*
 * Holds coupons as shared, immutable objects and changes one by swapping in an altered copy, found
 * by its bid. An order locks a coupon with lockCoupon; afterwards the coupon is either freed by
 * addCouponUnlockOrder or removed by spendCoupon. These changes pass through replace, which
 * publishes the item event once the bag is up to date.
 */
#include "app/models/pay/BagManager.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/utils/MsgManager.h"

namespace lumora {

BagManager& Managers::getBagManager() { return getManager<BagManager>(); }

Coupon BagManager::getCouponItemDataWithPrice(int64_t priceFen) const {
  Coupon best;
  for (const Coupon& coupon : coupons_) {
    // The comparison is strict, so something is left to pay: for 1000 fen, coupons of 500, 800 and
    // 1000 yield the 800 one. Among equals the earliest stays, and with no match the result is
    // null.
    if (coupon->lockedBy || coupon->item.count < 1 || coupon->deductible >= priceFen) continue;
    if (!best || coupon->deductible > best->deductible) best = coupon;
  }
  return best;
}

// Searches by item id, not bid, so of several coupons with one id the first decides.
int64_t BagManager::getCouponDeductible(int64_t itemId) const {
  const auto found =
      std::ranges::find_if(coupons_, [itemId](const Coupon& coupon) { return coupon->getId() == itemId; });
  return found == coupons_.end() ? 0 : (*found)->deductible;
}

Coupon BagManager::addCoupon(ItemData item, int64_t deductibleFen) {
  // With a count below 1 the coupon could be neither selected nor locked.
  if (item.count < 1) item.count = 1;
  auto coupon = std::make_shared<const CouponItem>(
      CouponItem{.item = std::move(item), .bid = nextBid_++, .deductible = deductibleFen});
  coupons_.push_back(coupon);
  if (coupon->item.termOfValidity) willOver_.insert(coupon->bid);
  sendMsg(EVENT_PUBLISH_USER_ITEMS);
  return coupon;
}

bool BagManager::lockCoupon(const CouponItem& coupon, const std::string& orderId) {
  const auto found = std::ranges::find(coupons_, coupon.bid, [](const Coupon& held) { return held->bid; });
  if (found == coupons_.end() || (*found)->item.count < 1) return false;
  // The same order may lock again: it gets true, with no new object or event.
  if ((*found)->lockedBy) return *(*found)->lockedBy == orderId;
  CouponItem locked = **found;
  locked.lockedBy = orderId;
  replace(**found, std::move(locked));
  return true;
}

void BagManager::addCouponUnlockOrder(const std::string& orderId) {
  // Walks a copy, because replace writes to coupons_ and its event may lead a listener to change
  // the bag. The copy also keeps each old coupon alive meanwhile.
  for (const Coupon& coupon : std::vector(coupons_)) {
    if (coupon->lockedBy != orderId) continue;
    CouponItem freed = *coupon;
    freed.lockedBy.reset();
    replace(*coupon, std::move(freed));
  }
}

void BagManager::setCouponCountZero(const CouponItem& coupon) {
  const auto found = std::ranges::find(coupons_, coupon.bid, [](const Coupon& held) { return held->bid; });
  if (found == coupons_.end()) return;
  CouponItem spent = **found;
  // The entry stays in the bag with its lock, but selection and locking pass over it.
  spent.item.count = 0;
  replace(**found, std::move(spent));
}

void BagManager::requestBagInfo(int64_t /*pid*/) { sendMsg(EVENT_PUBLISH_USER_ITEMS); }

void BagManager::requestAddItems(int64_t /*pid*/, const std::vector<GoodsItem>& items) {
  // Answers within the call itself, with the items already stored when the listeners run.
  added_.insert(added_.end(), items.begin(), items.end());
  sendMsg(EVENT_RESPONSE_ADD_ITEMS, {.code = 200});
  sendMsg(EVENT_PUBLISH_USER_ITEMS);
}

// A changed coupon is a new object, so that whoever holds the old one sees the change.
void BagManager::replace(const CouponItem& coupon, std::optional<CouponItem> next) {
  // `coupon` may be the very object in this slot, which the swap or erase can destroy, so it must
  // not be read after that.
  const auto found = std::ranges::find(coupons_, coupon.bid, [](const Coupon& held) { return held->bid; });
  if (found == coupons_.end()) return;
  if (next) {
    *found = std::make_shared<const CouponItem>(std::move(*next));
  } else {
    coupons_.erase(found);
  }
  sendMsg(EVENT_PUBLISH_USER_ITEMS);
}

}  // namespace lumora
