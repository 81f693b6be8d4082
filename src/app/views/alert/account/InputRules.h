// What the game accepts as a nickname and as a resident ID number, before the server has its say.
#pragma once

#include <optional>
#include <string_view>

namespace lumora {

/// Why a trimmed nickname is refused, as the player reads it; nothing for a good one.
std::optional<std::string_view> nicknameRefusal(std::string_view name, bool hasBannedWord);

/// The player is told the number.
enum class IdCardError { kNone = 0, kLength = 1, kCharacters = 2, kRegion = 3, kBirthDate = 4, kCheckCharacter = 5 };

/// The check of GB 11643, for a number in upper case.
IdCardError checkIdCardNumber(std::string_view number);

}  // namespace lumora
