// The switches, levels and play-time limits that the player server's rule set gives one player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace lumora {

/// Whom the rules are applied to.
struct RuleSubject {
  int channel = 0;
  std::string version;
  std::string location;
  bool rdTouched = false;
};

/// As made by default, everything is off: that holds until the server has answered.
struct OnlineRules {
  /// `extKwArgs` is the member of that name of the switch reply. A rule set that does not parse counts as empty.
  static OnlineRules evaluate(const Json& extKwArgs, const RuleSubject& subject);

  bool adOpen = false;
  bool splashOpen = false;
  bool sdkOpen = false;
  bool rdOpen = false;
  bool guideOpen = false;
  bool netErrorLogOpen = false;
  /// The build is under review by a store.
  bool shenhe = false;

  std::optional<int> attestLevel;
  std::optional<int> tlimitLevel;
  std::optional<int> serviceLevel;

  /// Dates such as "10-01".
  std::vector<std::string> holidays;
  /// The first and the last hour of play.
  std::vector<int64_t> hourLimit;
  /// Seconds of play on an ordinary day and on a holiday.
  std::vector<int64_t> timeLimit;
};

}  // namespace lumora
