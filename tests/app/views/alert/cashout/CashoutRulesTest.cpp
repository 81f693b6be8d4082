/*
 * Checks the cashout texts as plain functions: how an amount is shortened, what a tier still asks
 * of a player, and why a withdrawal is refused. One fixed player is held against a table of tiers.
 */
#include <gtest/gtest.h>

#include "app/models/pet/reddiamond/Cashout.h"
#include "app/views/alert/cashout/CashoutRules.h"

namespace lumora {
namespace {

TEST(CashoutRulesTest, CutsRedDiamondsToThreeDigits) {
  // Digits are cut, never rounded up: 99999 shows as 9.99万 and not as 10.0万, so the player is not
  // shown more than is there.
  for (const auto& [count, text] : {std::pair<int64_t, const char*>{9999, "9999"},
                                    {10000, "1.00万"},
                                    {11300, "1.13万"},
                                    {99999, "9.99万"},
                                    {109999, "10.9万"},
                                    {2000000, "200万"},
                                    {123456789, "1.23亿"}}) {
    EXPECT_EQ(cashoutNumberStr(count), text);
  }
}

TEST(CashoutRulesTest, TellsWhatATierLacksAndWhyItIsRefused) {
  constexpr const char* kMet = "所有要求已达成，当前可提现";
  constexpr const char* kUnmet = "当前提现要求未达成";
  // The time is 100, so a cool-down ending at 100 is over while one ending at 101 still refuses.
  const CashoutStanding player{.now = 100, .redDiamonds = 60000, .rmb = 6, .topLevel = 12, .loginDays = 2, .videos = 8};
  // Requirements show what is missing: 5 login days less 2 leaves 3, 20 videos less 8 leaves 12.
  // Code 715 from the last attempt refuses a tier whose terms look met, but a used-up tier is
  // named first. A short balance is reported ahead of an unmet level.
  const struct {
    CashoutTier tier;
    const char* requirement;
    const char* refusal;
    int lastCode = 0;
  } cases[] = {
      {{{12, 2, 8}, 2, 50000, 5, true, 100}, kMet, ""},
      {{{}, 2, 50000, 5}, kMet, kUnmet, 715},
      {{{-1}, 2, 50000, 5}, "", "当前档次提现次数已经用完", 715},
      {{{20}, 2, 50000, 5, true, 101}, "", "该档次正在冷却中，暂时不能对该档次进行提现"},
      {{{20, 9}, 2, 50000, 5}, "1、级别达到20级（12/20）", kUnmet},
      {{{.loginDayTl = 5}, 2, 50000, 5}, "1、再登录3天\n2、再看视频0次（已达成）", kUnmet},
      {{{.loginDayTl = 1, .adTl = 20}, 2, 50000, 5}, "1、再登录0天（已达成）\n2、再看视频12次", kUnmet},
      {{{.inviteLimit = {{10, 3}}}, 2, 50000, 5}, "1、有3个达到10级的好友", kUnmet},
      {{{.inviteLimit = {{10, 3, 1}}}, 2, 50000, 5}, "1、再有2个达到10级的好友", kUnmet},
      {{{.inviteLimit = {{10, 3, 3}}}, 2, 50000, 5}, kMet, ""},
      {{{.inviteLimit = {{0, 3}}}, 2, 50000, 5}, kMet, ""},
      {{{30}, 3, 100000, 10}, "", "红包不足，不能提现"},
      {{{13}, 99, 10000, 1}, "1、级别达到13级（12/13）", "为防止有人恶意刷红包，请升级到13级后提现"},
  };
  for (int row = 0; const auto& [tier, requirement, refusal, lastCode] : cases) {
    SCOPED_TRACE(row++);
    EXPECT_EQ(requirementOf(tier, player).value_or(TierRequirement{}).text, requirement);
    EXPECT_EQ(refusalOf(tier, player, lastCode).value_or(""), refusal);
  }
}

}  // namespace
}  // namespace lumora
