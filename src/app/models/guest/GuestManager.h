// What a guest account may no longer do, some days after registering.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/configs/AccountIds.h"
#include "app/models/ManagerBase.h"

namespace lumora {

/// A row of GuestTypeLimitConfig.
struct GuestLimitRow {
  int guestType = 0;
  GuestLimit limitId{};
  int startDay = 0;  ///< The first register day on which the limit holds.

  auto key() const { return guestType; }
  static constexpr bool kKeysRepeat = true;
  static void fields(auto& self, auto&& field) {
    field("guestType", self.guestType);
    field("limitId", self.limitId);
    field("startDay", self.startDay);
  }
};

class GuestManager : public ManagerBase {
 public:
  // The online parameters of the guest login.
  bool isOpen() const;
  std::string getType() const;
  bool getEnablePay() const;

  /// The rows of this kind of guest, chosen on first need.
  const std::vector<GuestLimitRow>& getLimitConfig();
  /// Null unless the player is a guest and has such a limit.
  const GuestLimitRow* checkLimit(GuestLimit limit);
  bool todayIsLimit(GuestLimit limit);

  bool isLimitLogin() { return todayIsLimit(kLimitLogin); }
  bool isLimitPay() { return todayIsLimit(kLimitPay) && !getEnablePay(); }
  bool isLimitRealItemExchange() { return todayIsLimit(kLimitRealItemExchange); }
  bool isLimitRankmatchJoin() { return todayIsLimit(kLimitRankmatchJoin); }
  bool isLimitHongBao() { return todayIsLimit(kLimitHongBao); }
  bool isLimitGetSeatTreasureAward() { return todayIsLimit(kLimitGetSeatTreasureAward); }
  bool isLimitGetRotarySignAward() { return todayIsLimit(kLimitGetRotarySignAward); }
  /// When true, also works out the relief limit count.
  bool isLimitGetReliefAward();
  bool isLimitGetTaskAward() { return todayIsLimit(kLimitGetTaskAward); }
  bool isLimitGetAchievementAward() { return todayIsLimit(kLimitGetAchievementAward); }
  bool isLimitGetCustomizedSignAward() { return todayIsLimit(kLimitGetCustomizedSignAward); }

  std::optional<int> getReliefLimitCount() const { return reliefLimitCount_; }
  void setReliefLimitCount(std::optional<int> count) { reliefLimitCount_ = count; }

 private:
  std::optional<std::vector<GuestLimitRow>> limitConfig_;
  std::optional<int> reliefLimitCount_;
};

}  // namespace lumora
