// Nickname and real-name attestation.
#include "base/Text.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

constexpr int64_t kNameChanges = 3;
// Counted in bytes, not characters: at three bytes each, 21 characters fit and 22 do not.
constexpr size_t kLongestName = 64;
constexpr int64_t kAttestationDiamonds = 100;
constexpr size_t kIdNumberLength = 18;
constexpr size_t kBirthYearOffset = 6;

Reply changeName(Call& call) {
  const std::string name = call.params.text("name");
  if (name.empty() || name.size() > kLongestName) throw BadRequest("name");
  // Stands before the lookup, which could otherwise find the player's own account and call the
  // name taken. It also costs no name change.
  if (name == call.account.name) return Code::kNameUnchanged;
  if (call.account.nameChanges >= kNameChanges) return Code::kNoNameChangesLeft;
  if (call.store.byName(name)) return Code::kNameTaken;

  call.account.name = name;
  ++call.account.nameChanges;
  return Code::kOk;
}

Reply realNameAuth(Call& call) {
  call.params.text("name");
  const std::string number = call.params.text("IDCard");
  // Only the length and the four characters from offset 6 matter: "000000199001010000" gives 1990.
  // A part that is no number leaves the year empty.
  const auto year = number.size() == kIdNumberLength ? parseInteger(number.substr(kBirthYearOffset, 4)) : std::nullopt;
  if (!year || *year < 0) throw BadRequest("IDCard");
  // A stored year marks the diamonds as paid, so they are paid once for each account.
  if (call.account.birthYear) return Code::kAlreadyAttested;

  call.account.birthYear = year;
  call.account.diamond += kAttestationDiamonds;
  return Json::Object{{"diamond", call.account.diamond}};
}

}  // namespace

Methods profileMethods() { return {{"changeName", changeName}, {"realNameAuth", realNameAuth}}; }

}  // namespace lumora::devserver
