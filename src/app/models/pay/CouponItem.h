// A discount coupon in the player's bag: an item of the coupon kind, one bag entry of it, and what it takes off.
#pragma once

#include <cstdint>
#include <memory>

#include "app/models/item/ItemData.h"

namespace lumora {

struct CouponItem {
  ItemData item;
  /// The bag entry.
  int64_t bid = 0;
  /// In fen.
  int64_t deductible = 0;
  /// Set while an order holds it.
  std::optional<std::string> lockedBy;

  int64_t getId() const { return item.id; }
  int64_t getBid() const { return bid; }
};

/// The bag hands out the same object for the same coupon, so a badge can tell a new choice from the old one.
using Coupon = std::shared_ptr<const CouponItem>;

}  // namespace lumora
