/*
 * Works out what a rule set means for one subject. evaluate() parses the rule text, then reads
 * each named list of rules: for a switch, one matching rule is enough to turn it off, and for a
 * level the first matching rule decides. Both go through matches(), which combines the channel
 * with either a version or an area. The result depends on the arguments alone.
 */
#include "app/utils/OnlineRules.h"

#include <algorithm>

#include "base/JsonFields.h"
#include "common/TableNotation.h"

namespace lumora {
namespace {

constexpr int kAnything = -1;
/// The rule type that needs both of its lists to match; with any other, one is enough.
constexpr int kBothMustMatch = 2;

// One -1 in the list matches every value; an empty list matches none.
bool lists(const Json& list, const Json& value) {
  return std::ranges::any_of(list.elements(), [&](const Json& item) { return item == kAnything || item == value; });
}

bool checkArea(const Json& list, const std::string& location) {
  // An area matches when its name occurs anywhere in the location, so a province's name also
  // covers a longer text with its city. Items that are not strings never match.
  return std::ranges::any_of(list.elements(), [&](const Json& item) {
    const auto name = item.string();
    return name && (*name == "全国" || location.find(*name) != std::string::npos);
  });
}

bool matches(const Json& rule, const RuleSubject& subject, bool secondListMatches) {
  const bool channelMatches = lists(rule["channel"], subject.channel);
  // Take a rule for channel 5 and version "1.0" and a subject with channel 5 and version "2.0":
  // type 2 does not match, any other type does.
  return rule["type"] == kBothMustMatch ? channelMatches && secondListMatches : channelMatches || secondListMatches;
}

bool getParamResult(const Json& versionRules, const RuleSubject& subject) {
  return std::ranges::any_of(versionRules.elements(), [&](const Json& rule) {
    return matches(rule, subject, lists(rule["ver"], subject.version));
  });
}

/// 0 when no rule matches; nothing when the one that does names no level.
std::optional<int> levelOf(const Json& areaRules, const RuleSubject& subject) {
  // The order of the rules matters, as those after the first match are not looked at.
  for (const Json& rule : areaRules.elements()) {
    if (matches(rule, subject, checkArea(rule["area"], subject.location))) return fromJson<int>(rule["level"]);
  }
  return 0;
}

// Raises "no rule matched" to level 1, while a matching rule without a level stays empty. The
// service level does not pass through here and can be 0.
std::optional<int> oneForZero(std::optional<int> level) { return level == 0 ? 1 : level; }

}  // namespace

OnlineRules OnlineRules::evaluate(const Json& extKwArgs, const RuleSubject& subject) {
  const Json rules = parseTableNotation(extKwArgs["onlineParams"].string().value_or("")).value_or(nullptr);
  const auto switchedOff = [&](std::string_view name) { return getParamResult(rules[name], subject); };
  // rdOff closes rd for every subject it matches, rdOff2 only for those that have not touched it
  // yet. guideOff is a bare channel list that lies beside the rule text, not in it.
  return {.adOpen = true,
          .splashOpen = !switchedOff("splashOff"),
          .sdkOpen = !switchedOff("sdkOff"),
          .rdOpen = !switchedOff("rdOff") && (subject.rdTouched || !switchedOff("rdOff2")),
          .guideOpen = !lists(extKwArgs["guideOff"], subject.channel),
          .netErrorLogOpen = rules["netErrLog"] == 1,
          .shenhe = rules["shenhe"] == 1,
          .attestLevel = oneForZero(levelOf(rules["attests"], subject)),
          .tlimitLevel = oneForZero(levelOf(rules["tlimits"], subject)),
          .serviceLevel = levelOf(rules["showsrvs"], subject),
          .holidays = fromJsonOr<std::vector<std::string>>(rules["holidays"]),
          .hourLimit = fromJsonOr<std::vector<int64_t>>(rules["hourLimit"]),
          .timeLimit = fromJsonOr<std::vector<int64_t>>(rules["timeLimit"])};
}

}  // namespace lumora
