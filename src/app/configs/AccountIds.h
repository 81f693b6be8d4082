// Ids that concern the account: sexes, settings tabs, what a guest may not do, and the wallets of the publishing
// platform.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumora {

/// A user id that counts as the player's own.
inline constexpr int64_t kSelfRobotId = -1000;

/// Any value but kMale gets the female pictures.
enum class Sex { kFemale = 0, kMale = 1 };
using enum Sex;

enum class SettingTabId { kSetting = 1, kRules = 2, kProblems = 3, kAbout = 4 };

/// The `limitId` of a row of GuestTypeLimitConfig.
enum class GuestLimit {
  kLimitLogin = 1,
  kLimitPay = 2,
  kLimitRealItemExchange = 3,
  kLimitRankmatchJoin = 4,
  kLimitHongBao = 5,
  kLimitGetSeatTreasureAward = 6,
  kLimitGetRotarySignAward = 7,
  kLimitGetReliefAward = 8,
  kLimitGetTaskAward = 9,
  kLimitGetAchievementAward = 10,
  kLimitGetCustomizedSignAward = 11,
};
using enum GuestLimit;

/// The `way` of a cash-out binding, and the `pay_method` of its record.
enum class BrelWallet { kBrelAuthWX = 20000, kBrelAuthZFB = 20001 };
using enum BrelWallet;

/// The platform's share campaign.
inline constexpr int kBrelActivityId = 136;
inline constexpr std::string_view kBrelButtonIndex = "jili_share";

}  // namespace lumora
