/*
 * Helpers shared by the methods: they change the call's account in memory and build the reply
 * members that report the new balances.
 */
#include "devserver/Call.h"

namespace lumora::devserver {

int64_t Call::level(std::string_view name) {
  const int64_t level = params.integer(name, 1);
  // Never lowered: after level 12, a call naming 9 returns 9 but leaves 12 as the highest seen.
  account.levelSeen = std::max(account.levelSeen, level);
  return level;
}

Json::Object Call::grantRedDiamonds(int64_t amount) {
  account.redDiamond += amount;
  return {{"rDiamond", account.redDiamond}, {"addRd", amount}};
}

Json::Object Call::grantKnownRedDiamonds(int64_t amount) {
  account.redDiamond += amount;
  return {{"rDiamond", account.redDiamond}};
}

Json::Object Call::balances() const { return {{"diamond", account.diamond}, {"rDiamond", account.redDiamond}}; }

bool receiveOnce(std::vector<int64_t>& received, int64_t id) {
  if (std::ranges::count(received, id) > 0) return false;
  received.push_back(id);
  return true;
}

}  // namespace lumora::devserver
