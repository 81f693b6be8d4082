/*
 * Answers which features are on from two independent sources. setOnlineParams() evaluates a rule
 * set into rules_, which the plain getters and getPlayTimeLimit() read. The key map arrives
 * through requestOnlineConfig() and responseOnlineConfig(), and saveParams() stores it in file_;
 * named look-ups read it and remember their results in the two caches. Those caches stay valid
 * only because saveParams() empties them whenever the map changes.
 */
#include "app/utils/OnlineParamManager.h"

#include <algorithm>

#include "app/utils/AppMiddleManager.h"
#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"
#include "common/Envelope.h"
#include "common/LaunchState.h"
#include "engine/net/HttpService.h"

namespace lumora {
namespace {

constexpr Key<int64_t> kParamsTime{"time"};
constexpr Key<Json> kParams{"params"};
/// How the key map and the native configuration spell "no value".
constexpr const char* kNoValue = "null";
// As a list this means every item; as a key of a channel table it marks the row for channels that
// no other row names.
constexpr std::string_view kEveryItem = "0";

// A JSON null becomes the text "null", which unlessNoValue() then takes for a missing value. That
// is how an absent parameter falls through to the next source.
std::string textOf(const Json& value) { return value.string().value_or(value.dump()); }

std::optional<std::string> unlessNoValue(std::string text) {
  return text == kNoValue ? std::nullopt : std::optional(std::move(text));
}

// Only these exact spellings count; any other text, an empty one included, is false.
bool boolWithString(std::string_view text) {
  constexpr std::string_view kTrue[] = {"true", "t", "True", "T", "TRUE", "1"};
  return std::ranges::count(kTrue, text) > 0;
}

std::optional<std::string> nativeValue(std::string_view key) {
  // The marker is passed as the default, so a key without a value comes back as the marker and
  // ends up as nullopt.
  return unlessNoValue(gAppMiddleMgr->config_getStringForKey(std::string(key), kNoValue));
}

/// While a developer's override is on, it answers for every parameter.
std::optional<std::string> getTestValue(std::string_view key, const Json& byDefault) {
  if (runtime().kIsRelease || !getValue(kDebugOlineParamOpen)) return std::nullopt;
  const Json& value = gUserDefaultMgr->read(kDebugOlineParamConfig.name)[key];
  // A parameter that the override does not mention gets its default here, not the key map's value.
  return textOf(value.isNull() ? byDefault : value);
}

const Json& getValueWithChannelId(const Json& channelTable, std::string_view channel) {
  for (const auto& [channels, value] : channelTable.members()) {
    // The row for every channel is passed over in the loop, as it would match at once and could
    // hide a row that names the channel. With {"0": "a", "1,2": "b"}, channel 2 gets "b" and
    // channel 3 gets "a".
    if (channels != kEveryItem && OnlineParamManager::isContainValue(channels, channel)) return value;
  }
  return channelTable[kEveryItem];
}

}  // namespace

OnlineParamManager::OnlineParamManager() : file_(saveFileNamed(kOnlineConfigFileName)) {
  if (!file_.values().members().empty()) dump(file_.values(), "LocalData:");
}

void OnlineParamManager::setOnlineParams(const Json& extKwArgs, std::optional<int64_t> rdTouched,
                                         const std::optional<std::string>& location) {
  // The rules are replaced as a whole, so nothing of an earlier reply survives. Only an rdTouched
  // of exactly 1 counts as touched.
  rules_ = OnlineRules::evaluate(extKwArgs, {.channel = gAppMiddleMgr->device_getChannelId(),
                                             .version = gAppMiddleMgr->device_getVersion(),
                                             .location = location.value_or("未知"),
                                             .rdTouched = rdTouched == 1});
  gLaunch->appToLaunch->setValueForKey(kLuanchSplashOpen, rules_.splashOpen);
}

PlayTimeLimit OnlineParamManager::getPlayTimeLimit() const {
  const int64_t now = ZyTime::GetCurrentTime();
  // A list with fewer than two entries sets no limit. Both hours are inclusive: {8, 21} allows
  // play from 8:00 to 21:59. The first must not be greater than the second, or no hour passes.
  if (const auto& hours = rules_.hourLimit; hours.size() >= 2) {
    const auto hour = parseInteger(localClockText("%H", now));
    if (hour < hours[0] || hour > hours[1]) return PlayTimeLimit::kOutsideHours;
  }
  if (const auto& limits = rules_.timeLimit; limits.size() >= 2) {
    const bool isHoliday = std::ranges::count(rules_.holidays, localClockText("%m-%d", now)) > 0;
    // Reaching the limit exactly is still allowed. The play time is updated only if the hours
    // above have let the player through.
    if (gHooks->app->updatePlayTime() > limits[isHoliday ? 1 : 0]) return PlayTimeLimit::kUsedUp;
  }
  return PlayTimeLimit::kAllowed;
}

bool OnlineParamManager::getBoolValueWithVersionCode(const SwitchParam& param) {
  // This one switch comes from the rule set and so passes by the override, the key map and the
  // cache.
  return param.name == kConfigShenHeOpen.name ? rules_.shenhe : lookUpSwitch(param, /*holdsVersionCodes=*/true);
}

bool OnlineParamManager::getBoolValue(const SwitchParam& param) {
  return lookUpSwitch(param, /*holdsVersionCodes=*/false);
}

bool OnlineParamManager::lookUpSwitch(const SwitchParam& param, bool holdsVersionCodes) {
  // The override is asked before the cache and never stored in it, so switching it off brings the
  // regular value back at once.
  if (const auto forced = getTestValue(param.name, param.byDefault)) return boolWithString(*forced);
  if (const auto cached = switchCache_.find(param.name); cached != switchCache_.end()) return cached->second;

  bool value = param.byDefault;
  if (const auto mapped = getValue(param.name)) {
    // With version codes, "12,13" is true for builds 12 and 13. The native value below is a plain
    // boolean in either case.
    value = holdsVersionCodes ? isContainValue(*mapped, std::to_string(gAppMiddleMgr->device_getVersionCode()))
                              : boolWithString(*mapped);
  } else if (const auto native = nativeValue(param.name)) {
    value = boolWithString(*native);
  }
  // The default is remembered too. The name alone is the key, so a parameter should be read
  // through the same one of the two public getters each time.
  switchCache_.emplace(param.name, value);
  return value;
}

std::string OnlineParamManager::getNormalValue(const TextParam& param) {
  const std::string byDefault = param.byDefault(runtime().settings);
  if (const auto forced = getTestValue(param.name, byDefault)) return *forced;
  if (const auto cached = textCache_.find(param.name); cached != textCache_.end()) return cached->second;

  auto value = getValue(param.name);
  if (!value) value = nativeValue(param.name);
  // Once stored, the text stays until saveParams(), even if the settings would by then give
  // another default.
  return textCache_.emplace(param.name, value.value_or(byDefault)).first->second;
}

std::optional<std::string> OnlineParamManager::getValue(std::string_view key) const {
  const std::string channel = std::to_string(gAppMiddleMgr->device_getChannelId());
  return unlessNoValue(textOf(getValueWithChannelId(getParamMap()[key], channel)));
}

bool OnlineParamManager::isContainValue(std::string_view list, std::string_view item) {
  if (list == kEveryItem) return true;
  // An empty list and a lone "-1" hold nothing. Leaving here also means that the list split below
  // has some text in it.
  if (list.empty() || list == "-1") return false;
  const std::vector<std::string> items = split(list, ",");
  const bool allBut = items.front() == "-1";
  // A leading "-1" inverts the result and is itself kept out of the search. For "-1,1,2", item 3
  // is not found, and false != true gives true; item 1 is found and gives false.
  return (std::find(items.begin() + (allBut ? 1 : 0), items.end(), item) != items.end()) != allBut;
}

const Json& OnlineParamManager::getParamMap() const { return file_.read(kParams.name); }

void OnlineParamManager::saveParams(int64_t time, const Json& params) {
  file_.setValueForKey(kParamsTime, time);
  file_.setValueForKey(kParams, params);
  // Without this, parameters that were looked up before would keep the values of the old key map.
  switchCache_.clear();
  textCache_.clear();
  gLaunch->appToLaunch->setValueForKey(kLuanchOnlineTime, time);
}

void OnlineParamManager::requestOnlineConfig(int64_t time) {
  print_app("----> OnlineParamManager:requestOnlineConfig");
  HttpRequest request{.url = fmt::format("{}/client_parameter?type={}&time={}", gLaunch->LaunchParamHttpUrl(),
                                         getOSPlatformType(), time),
                      .headers = {{"Content-type", "Content-Type=application/x-www-form-urlencoded"}}};
  print_app("{}", request.url);
  HttpService::current().send(owner_, std::move(request), [this](const HttpResponse& response) {
    // A failed request is only logged: the stored key map stays in use and no event is sent.
    if (!isGoodStatus(response.status)) {
      return printError(fmt::format("Error:statusCode {} {}", response.status, response.error));
    }
    print_app("在线参数response:{}", response.body);
    // A body that does not parse becomes null, which has no success code and is dropped by the
    // check there.
    responseOnlineConfig(Json::parse(response.body).value_or(nullptr));
  });
}

void OnlineParamManager::responseOnlineConfig(const Json& answer) {
  constexpr int kSuccess = 200;
  print_app("<---- OnlineParamManager:responseOnlineConfig");
  const auto time = answer["time"].integer();
  if (answer["code"] != kSuccess || !time) return;
  saveParams(*time, answer["params"]);
  print_app("~~~~> OnlineParamManager:responseOnlineConfig 广播已收到请求［在线参数］的回复");
  // Sent after saving, so that listeners who look up a parameter already get the new value.
  sendMsg(EVENT_RESPONSE_ONLINE_CONFIG, {kSuccess});
}

}  // namespace lumora
