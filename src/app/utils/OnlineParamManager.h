// Lets the server switch features of the running game on and off without a new build.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/OnlineParams.h"
#include "app/utils/OnlineRules.h"
#include "base/Event.h"
#include "base/Service.h"
#include "common/KeyValueStore.h"

namespace lumora {

enum class PlayTimeLimit { kAllowed = 0, kOutsideHours = 3, kUsedUp = 4 };

struct OnlineConfigResponse {
  int code = 0;
};

inline constexpr Event<OnlineConfigResponse> EVENT_RESPONSE_ONLINE_CONFIG{"e_response_online_config"};

class OnlineParamManager : public Service<OnlineParamManager> {
 public:
  OnlineParamManager();

  /// Takes these members of the switch reply. Until the first one every switch is off and there are no levels.
  void setOnlineParams(const Json& extKwArgs, std::optional<int64_t> rdTouched,
                       const std::optional<std::string>& location);

  bool isAdOpen() const { return rules_.adOpen; }
  bool isSdkOpen() const { return rules_.sdkOpen; }
  bool isRdOpen() const { return rules_.rdOpen; }
  bool isStartGuideOpen() const { return rules_.guideOpen; }
  bool isNetErrorLogOpen() const { return rules_.netErrorLogOpen; }
  /// The levels of real-name verification, of the play-time limit and of customer service; 2 is the strict one.
  std::optional<int> getAttestLevel() const { return rules_.attestLevel; }
  std::optional<int> getTLimitLevel() const { return rules_.tlimitLevel; }
  std::optional<int> getServiceLevel() const { return rules_.serviceLevel; }
  /// Goes by the device's own time zone.
  PlayTimeLimit getPlayTimeLimit() const;

  /// Named parameters come from a developer's override, the key map, the native configuration or their default, in
  /// that order, and keep the value of their first look-up. For this one the key map holds lists of version codes.
  bool getBoolValueWithVersionCode(const SwitchParam& param);
  bool getBoolValue(const SwitchParam& param);
  std::string getNormalValue(const TextParam& param);
  /// The key map's value for this channel.
  std::optional<std::string> getValue(std::string_view key) const;

  /// Whether a list such as "1,2", "-1,1,2" (all but these) or "0" (all) holds the item.
  static bool isContainValue(std::string_view list, std::string_view item);

  /// From parameter name to a table from channel list to value.
  const Json& getParamMap() const;
  void saveParams(int64_t time, const Json& params);
  /// Asks the parameter server for a key map newer than `time`.
  void requestOnlineConfig(int64_t time = 0);

 private:
  bool lookUpSwitch(const SwitchParam& param, bool holdsVersionCodes);
  void responseOnlineConfig(const Json& answer);

  OnlineRules rules_;
  KeyValueStore file_;
  std::map<std::string, bool, std::less<>> switchCache_;
  std::map<std::string, std::string, std::less<>> textCache_;
  Owner owner_;
};

inline constexpr Global<OnlineParamManager> gOnlineParamMgr;
inline constexpr Global<OnlineParamManager> gParamsManager;

}  // namespace lumora
