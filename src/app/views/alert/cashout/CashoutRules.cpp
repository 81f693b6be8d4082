/*
 * Checks a cash-out tier against the player's figures and puts the result into words.
 * CashoutStanding::current() gathers the figures, and both requirementOf and refusalOf measure
 * them through Shortfall, so the shown condition and the refusal rest on the same sums.
 * cashoutNumberStr stands apart and only shortens amounts.
 */
#include "app/views/alert/cashout/CashoutRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/rows/RedDiamondRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/NumberText.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"

namespace lumora {
namespace {

/// The least that either wallet pays out.
constexpr double kMinYuan = 0.3;

/// What the player still lacks; nothing is below 0.
struct Shortfall {
  // A limit the tier does not set counts as 0. With 7 login days wanted and 5 reached, loginDays
  // is 2; with 9 reached the difference of -2 becomes 0.
  Shortfall(const CashoutTier& tier, const CashoutStanding& player)
      : level(tier.level.value_or(0) > player.topLevel),
        loginDays(std::max<int64_t>(tier.loginDayTl.value_or(0) - player.loginDays, 0)),
        videos(std::max<int64_t>(tier.adTl.value_or(0) - player.videos, 0)) {
    // Friends matter only where the invite limit names a level above 0. With 3 wanted and 1
    // counted, 2 are lacking; while `curCount` is unknown, all 3 are.
    if (const auto& invite = tier.inviteLimit; invite && invite->level > 0) {
      friends = std::max(invite->count - invite->curCount.value_or(0), 0);
    }
  }

  bool any() const { return level || loginDays > 0 || videos > 0 || friends > 0; }

  bool level;
  int64_t loginDays;
  int64_t videos;
  int friends = 0;
};

std::string_view doneMark(int64_t lacking) { return lacking > 0 ? "" : "（已达成）"; }

}  // namespace

CashoutStanding CashoutStanding::current() {
  const PetManager& pets = gMgr->getPetManager();
  return {.now = ZyTime::GetCurrentTime(),
          .redDiamonds = pets.wallet().getRedDiamond(),
          .rmb = pets.wallet().getRmb(),
          .topLevel = pets.roster().getTopPetLevel(),
          .loginDays = pets.flags().getLoginDay(),
          .videos = gMgr->getAdManager().getAdTotal().value_or(0)};
}

std::optional<TierRequirement> requirementOf(const CashoutTier& tier, const CashoutStanding& player) {
  if (tier.level == TierLimits::kUsedUp || player.now < tier.coolEndTime || player.redDiamonds < tier.rd ||
      tier.rmb < kMinYuan) {
    return std::nullopt;
  }
  // One kind of condition is told at a time: level, then login days together with videos, then
  // friends.
  const Shortfall lacks(tier, player);
  if (lacks.level) return {{fmt::format("1、级别达到{0}级（{1}/{0}）", *tier.level, player.topLevel)}};
  if (lacks.loginDays > 0 || lacks.videos > 0) {
    return {{fmt::format("1、再登录{}天{}\n2、再看视频{}次{}", lacks.loginDays, doneMark(lacks.loginDays), lacks.videos,
                         doneMark(lacks.videos))}};
  }
  if (lacks.friends > 0) {
    const bool counted = tier.inviteLimit->curCount.has_value();
    return {{fmt::format("1、{}{}个达到{}级的好友", counted ? "再有" : "有", lacks.friends, tier.inviteLimit->level),
             !counted}};
  }
  return {{"所有要求已达成，当前可提现"}};
}

std::optional<std::string> refusalOf(const CashoutTier& tier, const CashoutStanding& player, int lastCode) {
  constexpr const char* kUnmet = "当前提现要求未达成";
  if (tier.level == TierLimits::kUsedUp) return "当前档次提现次数已经用完";
  if (lastCode == Cashout::kTooFewFriends) return kUnmet;
  if (player.now < tier.coolEndTime) return "该档次正在冷却中，暂时不能对该档次进行提现";

  const Shortfall lacks(tier, player);
  // In this branch the one-time tier asks only for the least payout and the level; login days,
  // videos and friends are not looked at.
  if (tier.id == kOneTimeCashoutId) {
    if (player.rmb < kMinYuan) return "微信/支付宝最低提现金额为0.3元";
    if (lacks.level) return fmt::format("为防止有人恶意刷红包，请升级到{}级后提现", *tier.level);
  } else {
    // Open conditions are named only when the red diamonds cover the tier, so a player short of
    // both hears about the money.
    if (tier.rd <= player.redDiamonds && lacks.any()) return kUnmet;
    if (player.rmb < tier.rmb) return "红包不足，不能提现";
  }
  return std::nullopt;
}

std::string cashoutNumberStr(int64_t redDiamonds) {
  constexpr int64_t kFirstUnit = 10000;
  if (redDiamonds < kFirstUnit) return std::to_string(redDiamonds);
  // Takes the first unit not above the amount, so the table has to run from large to small and
  // hold a unit of at most 10000; the result is dereferenced unchecked.
  const NumberUnit& unit = *std::ranges::find_if(
      gNumUnits, [&](const NumberUnit& each) { return each.value <= static_cast<double>(redDiamonds); });
  // In whole numbers: a double would cut 1.13 to 1.12. The unit is a power of ten of the table, not from outside:
  // one above 2^53 is still exact.
  const int64_t hundredths = redDiamonds / (static_cast<int64_t>(unit.value) / 100);  // not from outside
  // Digits are cut, not rounded: with a unit of 10000, 113999 gives 1139 hundredths, so 11 whole
  // and the figure 11.3.
  const int64_t whole = hundredths / 100;
  if (whole < 10) return fmt::format("{}.{:02}{}", whole, hundredths % 100, unit.name);
  if (whole < 100) return fmt::format("{}.{}{}", whole, hundredths % 100 / 10, unit.name);
  return fmt::format("{}{}", whole, unit.name);
}

}  // namespace lumora
