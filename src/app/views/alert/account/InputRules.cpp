/*
 * Checks nicknames and resident ID numbers by their text alone, without keeping any state. Both
 * checks stop at the first rule that is broken, so their order decides which reason the player
 * gets. In the ID check the order also protects the later steps, which read digits at fixed places
 * and rely on the length and character tests before them.
 */
#include "app/views/alert/account/InputRules.h"

#include <array>
#include <chrono>

#include "app/utils/TextHelpers.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kPunctuation = R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";

constexpr int kMaxNicknameWidth = 14;
/// With a number behind it, this is the name that the server gives.
constexpr std::string_view kGivenNamePrefix = "玩家";

constexpr size_t kIdLength = 18;
constexpr int kFirstRegion = 11;
constexpr int kLastRegion = 65;
constexpr int kFirstBirthYear = 1900;
constexpr int kLastBirthYear = 2100;
constexpr std::array<size_t, kIdLength - 1> kIdWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10X98765432";

// An empty text is no run. That is why the given prefix without a number behind it is not refused
// as a given name.
bool isRunOf(std::string_view characters, std::string_view text) {
  return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

// Takes plain digits, hexadecimal after 0x and an exponent form, in either case: 12, 0x1F and 1E5
// read as numbers, while 1e and 0x alone do not.
bool readsAsNumber(std::string_view text) {
  const std::string lower = toLower(text);
  if (lower.starts_with("0x")) return isRunOf(kHexDigits, lower.substr(2));
  const size_t exponent = lower.find('e');
  return isRunOf(kDigits, lower.substr(0, exponent)) &&
         (exponent == std::string::npos || isRunOf(kDigits, lower.substr(exponent + 1)));
}

// The characters must be digits already: nothing is checked here, and the places count from 0.
int numberAt(std::string_view digits, size_t start, size_t length) {
  int number = 0;
  for (const char digit : digits.substr(start, length)) number = number * 10 + (digit - '0');
  return number;
}

// The date stands at places 6 to 13, as year, month and day. The calendar check knows the leap
// years, so 20000229 passes and 19000229 does not.
bool hasBirthDate(std::string_view number) {
  const int year = numberAt(number, 6, 4);
  const auto date = std::chrono::year(year) / numberAt(number, 10, 2) / numberAt(number, 12, 2);
  return year >= kFirstBirthYear && year <= kLastBirthYear && date.ok();
}

// Weighs the first 17 digits and picks the character by the remainder of the sum modulo 11:
// remainder 0 gives 1, and remainder 2 gives X.
char checkCharacter(std::string_view number) {
  size_t sum = 0;
  for (size_t place = 0; place < kIdWeights.size(); ++place) sum += kIdWeights[place] * (number[place] - '0');
  return kCheckCharacters[sum % kCheckCharacters.size()];
}

}  // namespace

std::optional<std::string_view> nicknameRefusal(std::string_view name, bool hasBannedWord) {
  if (name.empty()) return "昵称不能为空";
  if (name.find_first_of(kPunctuation) != std::string_view::npos) return "昵称含有标点符号，请重新输入";
  if (hasBannedWord) return "昵称含有敏感词，请重新输入";
  if (getNicknameCharCount(name, kMaxNicknameWidth).count > kMaxNicknameWidth) {
    return "昵称不能超过14个字节（七个汉字），请重新输入";
  }
  // Only the first blank or line break is looked at, so a name with both gets the notice for the
  // one that comes first.
  if (const size_t gap = name.find_first_of(" \n"); gap != std::string_view::npos) {
    return name[gap] == ' ' ? "昵称中不能包含空格" : "昵称中不能包含换行符";
  }
  if (name.starts_with(kGivenNamePrefix) && readsAsNumber(name.substr(kGivenNamePrefix.size()))) {
    return "自定义昵称不能采用：玩家+数字";
  }
  return std::nullopt;
}

IdCardError checkIdCardNumber(std::string_view number) {
  if (number.size() != kIdLength) return IdCardError::kLength;
  // A final X is left out of the digit test. An X in any other place, or a small x, is refused
  // here.
  if (!isRunOf(kDigits, number.substr(0, number.ends_with('X') ? kIdLength - 1 : kIdLength))) {
    return IdCardError::kCharacters;
  }
  if (const int region = numberAt(number, 0, 2); region < kFirstRegion || region > kLastRegion) {
    return IdCardError::kRegion;
  }
  if (!hasBirthDate(number)) return IdCardError::kBirthDate;
  return number.back() == checkCharacter(number) ? IdCardError::kNone : IdCardError::kCheckCharacter;
}

}  // namespace lumora
