/*
 * Checks the two input rules as plain functions, without a game: nicknameRefusal gives the text of
 * a refusal or nothing, and checkIdCardNumber gives an error kind.
 */
#include <gtest/gtest.h>

#include "app/views/alert/account/InputRules.h"

namespace lumora {
namespace {

TEST(InputRulesTest, Nicknames) {
  // Stands for acceptance, where nicknameRefusal returns no text.
  constexpr std::string_view kGood = "";
  constexpr std::string_view kPunctuation = "昵称含有标点符号，请重新输入";
  constexpr std::string_view kTooLong = "昵称不能超过14个字节（七个汉字），请重新输入";
  constexpr std::string_view kGivenName = "自定义昵称不能采用：玩家+数字";
  // A Han character counts as two bytes: seven make 14 and pass, eight make 16 and fail. An emoji
  // counts no more than that, though UTF-8 gives it four. With both a space and a line break, the
  // first in the name decides. After 玩家, "1e5" and "0x1F" are numbers but "1e" is not.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "昵称不能为空"},
      {"小猫，你好", kGood},
      {"a.b", kPunctuation},
      {"a_very_long_name_indeed", kPunctuation},
      {"一二三四五六七", kGood},
      {"一二三四五六七八", kTooLong},
      {"abcdefghijklmn", kGood},
      {"abcdefghijklmno", kTooLong},
      {"ééééééé", kGood},
      {"éééééééa", kTooLong},
      {"🐱🐱🐱🐱🐱🐱🐱", kGood},
      {"a b\nc", "昵称中不能包含空格"},
      {"a\nb c", "昵称中不能包含换行符"},
      {"玩家123", kGivenName},
      {"玩家1e5", kGivenName},
      {"玩家0x1F", kGivenName},
      {"玩家", kGood},
      {"玩家1e", kGood},
      {"玩家abc", kGood},
      {"好玩家123", kGood},
  };
  for (const auto& [name, refusal] : cases) EXPECT_EQ(nicknameRefusal(name, false).value_or(kGood), refusal) << name;
  // The same name is too long, yet the sensitive-word flag wins.
  EXPECT_EQ(nicknameRefusal("一二三四五六七八", true), "昵称含有敏感词，请重新输入");
}

TEST(InputRulesTest, IdNumbers) {
  using enum IdCardError;
  // 29 February passes for 2000 but not for 1900, which was no leap year. The years 1899 and 2101
  // lie outside the accepted range.
  const std::pair<std::string_view, IdCardError> cases[] = {
      {"11010519491231002X", kNone},       {"110105200002290021", kNone},           {"11010519491231002", kLength},
      {"1101051949123100X2", kCharacters}, {"11010519491231002x", kCharacters},     {"10010519491231002X", kRegion},
      {"71010519491231002X", kRegion},     {"110105190002290021", kBirthDate},      {"110105202302290021", kBirthDate},
      {"110105189912310021", kBirthDate},  {"110105210101010021", kBirthDate},      {"110105199013010021", kBirthDate},
      {"110105199001000021", kBirthDate},  {"110105194912310021", kCheckCharacter},
  };
  for (const auto& [number, error] : cases) EXPECT_EQ(checkIdCardNumber(number), error) << number;
}

}  // namespace
}  // namespace lumora
