/*
 * Pairs of input and expected text pin down how text is shortened, mail previewed, a passed time
 * worded and an invitation code refused. The tests call plain functions and share no state.
 */
#include <gtest/gtest.h>

#include "app/views/alert/social/SocialTexts.h"
#include "base/Bounded.h"
#include "common/WallClock.h"

namespace lumora {
namespace {

// The results fit a width of one for an ASCII letter and two for é, a Chinese character or an
// emoji, with the dots outside the limit. In "aéé🐱", a and é make 3, and the second é would make
// 5, beyond 4.
TEST(SocialTextsTest, CutsBetweenWholeCharacters) {
  EXPECT_EQ(shortened("一二三四五六七八九十", 20), "一二三四五六七八九十");
  EXPECT_EQ(shortened("一二三四五六七八九十百", 20), "一二三四五六七八九十...");
  EXPECT_EQ(shortened("aéé🐱", 4), "aé...");
  EXPECT_EQ(shortened("🐱🐱🐱", 4), "🐱🐱...");
}

TEST(SocialTextsTest, APreviewIsOneLineWithoutMarkUp) {
  EXPECT_EQ(mailPreview("您好！\n送您<div1 bold=true fontcolor=#ff8f2b>五十</div1>颗钻石，请查收"),
            "您好！送您五十颗钻石，...");
}

// Units are rounded down, and minutes are dropped from a full day on: 183600 seconds are 2 days
// (172800) and 3 hours (10800).
TEST(SocialTextsTest, PassedTime) {
  const std::pair<int64_t, std::string_view> cases[] = {
      {-5, "0分钟"}, {3599, "59分钟"}, {3660, "1小时1分钟"}, {86400, "1天0小时"}, {183600, "2天3小时"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(getPassTime(1000, 1000 + seconds), text);
}

// The range of the start has to be checked before the subtraction, because kNow minus the lowest
// int64_t does not fit into 64 bits.
TEST(SocialTextsTest, APassedTimeIsNeverNegativeAndEmptyFromAStartWithoutADate) {
  constexpr int64_t kNow = 1'800'000'000;
  const std::pair<int64_t, std::string_view> cases[] = {
      {kNow + 1, "0分钟"},
      {kLatestShownTime, "0分钟"},
      {kEarliestShownTime, "739995天16小时"},
      {kLatestShownTime + 1, ""},
      {kEarliestShownTime - 1, ""},
      {kWholeLimit<int64_t>, ""},
      {-kWholeLimit<int64_t>, ""},
      {std::numeric_limits<int64_t>::max(), ""},
      {std::numeric_limits<int64_t>::lowest(), ""},
  };
  for (const auto& [start, text] : cases) EXPECT_EQ(getPassTime(start, kNow), text) << start;
}

// Lengths from 10 to 20 bytes pass: four Chinese characters are 12 bytes in UTF-8, seven are 21.
// An accepted code gives no refusal, which value_or turns into the empty text.
TEST(SocialTextsTest, InvitationCodesAreMeasuredInBytes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "邀请码不能为空"},
      {"123456789", "邀请码不准确"},
      {"1234567890", ""},
      {"12345678901234567890", ""},
      {"一二三四", ""},
      {"一二三四五六七", "邀请码不准确"},
      {"LM10100001", "不能填自己的邀请码"},
  };
  for (const auto& [code, refusal] : cases) EXPECT_EQ(inviteCodeRefusal(code, "LM10100001").value_or(""), refusal);
}

}  // namespace
}  // namespace lumora
