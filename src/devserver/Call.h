// What a method works with.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "base/Random.h"
#include "devserver/AccountStore.h"
#include "devserver/Params.h"
#include "devserver/Reply.h"
#include "devserver/RewardTables.h"

namespace lumora::devserver {

inline constexpr int64_t kHour = 3600;
inline constexpr int64_t kDay = 24 * kHour;

/// The server at the moment of one call.
struct World {
  AccountStore& store;
  const RewardTables& tables;
  Random& random;
  const std::string& onlineRules;
  int64_t now = 0;

  /// The game's days turn at midnight in UTC+8.
  int64_t today() const { return (now + 8 * kHour) / kDay; }
};

/// A call to the player server. The account is saved when the method succeeds.
struct Call : World {
  Params params;
  Account& account;

  /// Reads a pet level, and notes that the player has got that far.
  int64_t level(std::string_view name);
  /// The reply to a grant: {`rDiamond`, `addRd`}.
  Json::Object grantRedDiamonds(int64_t amount);
  /// The reply to a grant whose amount the client knows already: {`rDiamond`} alone, as merges, new levels, tasks
  /// and fund days are answered.
  Json::Object grantKnownRedDiamonds(int64_t amount);
  /// {`diamond`, `rDiamond`}
  Json::Object balances() const;
};

using Methods = std::map<std::string_view, Reply (*)(Call&)>;

/// Adds an id to a list of things received; false when it is there already.
bool receiveOnce(std::vector<int64_t>& received, int64_t id);

}  // namespace lumora::devserver
