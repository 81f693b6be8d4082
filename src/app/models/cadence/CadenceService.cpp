/*
 * Keeps a player's statistics in one JSON record in memory and reads, changes and tests them by
 * key. A key names a section (lifetime, today or per mode) and a statistic in it; gold is the
 * exception and comes from the context. Reports of a login, a game, a charge or a relief write
 * through Changes, which gathers a readable line for a changed statistic. A rule tests one
 * statistic in checkCondition and sets another in doAction. The service in use is made on first
 * demand by cadenceService and can be exchanged by replaceCadenceService.
 */
#include "app/models/cadence/CadenceService.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "app/utils/ZyTime.h"
#include "base/Bounded.h"
#include "base/Text.h"

namespace lumora {
namespace {

using cadencekey::Section;

// The section shares its name with a statistic inside it, so the lifetime k lies at
// record["k"]["k"].
constexpr const char* kLifetime = "k";
constexpr const char* kToday = "today";
constexpr const char* kPerMode = "wf";
/// Kept beside the statistics: the day the daily section counts, and the days and top-ups behind the windows.
constexpr const char* kDay = "day";
// A list at the top of the record with an entry of day and games for an active day;
// getAvgActiveGameCount and getDActiveChargeTimes read it.
constexpr const char* kActiveDays = "activeDays";
// A list at the top of the record with one entry of day and amount per charge, so two charges on a
// day make two entries.
constexpr const char* kCharges = "charges";
// The base of the last game that was started. It lies in the lifetime section and is written
// without Changes, so it appears in no line.
constexpr const char* kLastBase = "lastBase";

// A missing statistic counts as 0, which lets sums and comparisons start without a stored value.
double numberOf(const Json& value) { return value.number().value_or(0); }

// Null when the section belongs to another day. Reading does not reset anything: old figures stay
// in the record, unseen, until writableToday replaces them.
const Json* todaySection(const Json& record) {
  const Json& today = record[kToday];
  if (!today.isObject() || today[kDay].integer() != ZyTime::GetToday()) return nullptr;
  return &today;
}

Json& writableToday(Json& record) {
  Json& today = record.member(kToday);
  if (!today.isObject() || today[kDay].integer() != ZyTime::GetToday()) {
    // The whole section is thrown away, so the day's figures start out missing, not at 0. The day
    // has to be set at once, or the next read would take the section for an old one.
    today = Json::Object{};
    today.set(kDay, ZyTime::GetToday());
  }
  return today;
}

// A row reads as id, name, condition, comparison, threshold, target and value: the second sets k
// to 0.6 from three losses in a row on. The rules share the target k and overwrite it rather than
// multiply, so of several that are carried out the last one's value stays.
std::vector<CadenceRule> defaultRules() {
  return {
      {1, "新手保护", cadencekey::lifetime("gameCount"), "<=", 10, cadencekey::lifetime("k"), 0.8},
      {2, "连输安慰", cadencekey::lifetime("loseTimes"), ">=", 3, cadencekey::lifetime("k"), 0.6},
      {3, "连胜抑制", cadencekey::lifetime("winTimes"), ">=", 3, cadencekey::lifetime("k"), 1.4},
      {4, "充值回馈", cadencekey::lifetime("afterPayGameCount"), "<=", 5, cadencekey::lifetime("k"), 0.7},
      {5, "救济保护", cadencekey::today("afterReliefGameCount"), "<=", 3, cadencekey::lifetime("k"), 0.9},
  };
}

std::vector<CadenceParamInfo> defaultCatalogue() {
  std::vector<CadenceParamInfo> catalogue;
  int id = 1;
  const auto add = [&](std::string name, cadencekey::Key key, std::string keyType, std::string valueType) {
    // Ids follow the order of the calls below, from 1 on: lastRoomId is 1 and k is 12. A row put
    // in between would shift the later ids, by which getParams and setParams find their key, so
    // new rows belong at the end.
    catalogue.push_back({id++, std::move(name), key, std::move(keyType), std::move(valueType)});
  };
  const std::string life = "终生数据";
  const std::string day = "当天数据";
  add("最后房间ID", cadencekey::lifetime("lastRoomId"), life, "number");
  add("注册时间", cadencekey::lifetime("registerTime"), life, "date");
  add("最近启动时间", cadencekey::lifetime("lastLaunchTime"), life, "date");
  add("最近登陆时间", cadencekey::lifetime("lastLoginTime"), life, "date");
  add("首次充值时间", cadencekey::lifetime("firstChargeTime"), life, "date");
  add("最后充值时间", cadencekey::lifetime("lastChargeTime"), life, "date");
  add("最后结算时间", cadencekey::lifetime("lastSettleTime"), life, "date");
  add("活跃天数", cadencekey::lifetime("activeDay"), life, "number");
  add("终身充值次数", cadencekey::lifetime("chargeTimes"), life, "number");
  add("终身充值金额", cadencekey::lifetime("chargeRmb"), life, "number");
  add("最后一次充值的金额", cadencekey::lifetime("lastChargeRmb"), life, "number");
  add("K", cadencekey::lifetime("k"), life, "number");
  add("kL", cadencekey::lifetime("kL"), life, "number");
  add("kW", cadencekey::lifetime("kW"), life, "number");
  add("QK", cadencekey::lifetime("qk"), life, "number");
  add("Q", cadencekey::lifetime("q"), life, "number");
  add("nmax", cadencekey::lifetime("nmax"), life, "number");
  add("终生牌局数", cadencekey::lifetime("gameCount"), life, "number");
  add("当前连胜局数", cadencekey::lifetime("winTimes"), life, "number");
  add("当前连输局数", cadencekey::lifetime("loseTimes"), life, "number");
  add("升场后的局数", cadencekey::lifetime("afterUpRoomGameCount"), life, "number");
  add("充值后的局数", cadencekey::lifetime("afterPayGameCount"), life, "number");
  add("是否已升场", cadencekey::lifetime("isDidUpRoom"), life, "bool");
  add("机器人发牌权重", cadencekey::lifetime("robotDealIdWeight"), life, "table");
  add("用户发牌权重", cadencekey::lifetime("userDealIdWeight"), life, "table");
  add("当天是否已初始化节奏", cadencekey::today("isDidInitCadence"), day, "bool");
  add("是否回归用户", cadencekey::today("isBackUser"), day, "bool");
  add("当天充值次数", cadencekey::today("chargeTimes"), day, "number");
  add("当天充值金额", cadencekey::today("chargeRmb"), day, "number");
  add("当天输赢金币G1", cadencekey::today("realWinGold"), day, "number");
  add("当天输赢金币G2", cadencekey::today("winGold"), day, "number");
  add("当天赢的倍数P1", cadencekey::today("realWinPoint"), day, "number");
  add("当天赢的倍数P2", cadencekey::today("winPoint"), day, "number");
  add("当天牌局数N1", cadencekey::today("realGameCount"), day, "number");
  add("当天牌局数N2", cadencekey::today("gameCount"), day, "number");
  add("当天领救济后的局数", cadencekey::today("afterReliefGameCount"), day, "number");
  add("当天是否已领救济", cadencekey::today("isDidRelief"), day, "bool");
  // Filed under the lifetime section for its key alone; getParams takes the value from the context
  // and setParams ignores a write.
  add("当前持有金币量", cadencekey::lifetime("gold"), "实时数据", "number");
  return catalogue;
}

// The times of login and charge and the number of charges are left out on purpose of the code that
// follows: initCadence, didCharge and didSettleGame take their absence to mean that it has not
// happened yet.
Json defaultUserdata() {
  Json record = Json::Object{};
  Json life = Json::Object{};
  life.set("registerTime", ZyTime::GetCurrentTime());
  life.set("activeDay", 0);
  life.set("k", 1);
  life.set("kL", 0.8);
  life.set("kW", 1.2);
  life.set("qk", 1);
  life.set("q", 0);
  life.set("nmax", 10);
  life.set("gameCount", 0);
  life.set("winTimes", 0);
  life.set("loseTimes", 0);
  // Weights by kind of deal, with the kind as a text key; here and in the next map they add up to
  // 100. initGameZnParams turns the keys back into numbers.
  life.set("robotDealIdWeight", Json(Json::Object{{"0", 60}, {"11", 20}, {"12", 15}, {"13", 5}}));
  life.set("userDealIdWeight", Json(Json::Object{{"0", 70}, {"21", 20}, {"22", 8}, {"23", 2}}));
  record.set(kLifetime, std::move(life));
  Json modes = Json::Object{};
  for (int mode = 1; mode <= 6; ++mode) {
    // Modes are keyed by their number as text, "1" to "6", the form in which getParams and
    // setParams look them up.
    modes.set(std::to_string(mode), Json(Json::Object{{"kA", 1}, {"kB", 0}, {"kC", 0}}));
  }
  record.set(kPerMode, std::move(modes));
  return record;
}

/// Writes a statistic and notes the change in the lines of an event.
class Changes {
 public:
  // Holds references, so the record and the lines must outlive it; the events keep all of them on
  // their own stack or in the service.
  Changes(MemoryCadenceService& service, Json& record, LogLines& lines)
      : service_(service), record_(record), lines_(lines) {}

  // The empty context has neither gold nor a mode, so this class serves the lifetime and today
  // sections.
  Json get(cadencekey::Key key) const { return service_.getParams(key, record_, {}); }
  void set(cadencekey::Key key, const Json& value) {
    const Json before = get(key);
    // An unchanged value leaves no line: a second win in a row does not report loseTimes going
    // from 0 to 0 again. A missing value differs from 0, though, so a first 0 is written and
    // noted.
    if (before == value) return;
    service_.setParams(key, value, record_, {});
    const std::string prefix = key.section == Section::kToday ? "当天" : "";
    // The day's first charge reads "当天chargeTimes: nil -> 1"; without the prefix it could not be
    // told from the lifetime statistic of the same name.
    lines_.push_back(fmt::format("{}{}: {} -> {}", prefix, key.name, cadenceText(before), cadenceText(value)));
  }
  void add(cadencekey::Key key, double delta) { set(key, numberOf(get(key)) + delta); }

 private:
  MemoryCadenceService& service_;
  Json& record_;
  LogLines& lines_;
};

/// Counts today as an active day once.
void markActiveDay(Json& record, Changes& changes) {
  // Called by the login, the settlement and the charge, whichever comes first in a day. The later
  // calls find today's entry and return, so activeDay rises by one a day.
  Json& days = record.member(kActiveDays);
  if (!days.isArray()) days = Json::Array{};
  const int64_t today = ZyTime::GetToday();
  for (const Json& day : days.elements()) {
    if (day[kDay].integer() == today) return;
  }
  // The games start at 0 and are counted by didSettleGame, so a day with just a login or a charge
  // stays at 0.
  days.push(Json(Json::Object{{kDay, today}, {"games", 0}}));
  changes.add(cadencekey::lifetime("activeDay"), 1);
}

}  // namespace

std::string cadenceText(const Json& value) {
  if (value.isNull()) return "nil";
  if (const std::optional<bool> flag = value.boolean()) return *flag ? "true" : "false";
  // Fourteen digits hide the rounding of binary fractions: 0.1 + 0.2 is written as 0.3, and 1.0 as
  // 1.
  if (const std::optional<double> number = value.number()) return fmt::format("{:.14g}", *number);
  if (const std::optional<std::string> string = value.string()) return *string;
  return value.dump();
}

// Finds the key by its catalogue id and goes on to the keyed form. An unknown id gives null.
Json CadenceService::getParams(int id, const Json& record, const CadenceContext& context) const {
  for (const CadenceParamInfo& info : getZnParamsConfig()) {
    if (info.id == id) return getParams(info.key, record, context);
  }
  return {};
}

void CadenceService::setParams(int id, const Json& value, Json& record, const CadenceContext& context) {
  for (const CadenceParamInfo& info : getZnParamsConfig()) {
    // An unknown id ends the loop without a write.
    if (info.id == id) return setParams(info.key, value, record, context);
  }
}

MemoryCadenceService::MemoryCadenceService()
    : userdata_(defaultUserdata()), rules_(defaultRules()), catalogue_(defaultCatalogue()) {
  // The card game's rooms of both plans: plan B's rows carry ab 1.
  rooms_ = {
      {20301, 100, 203, 3, "血流初级场", 0},  {20302, 500, 203, 3, "血流中级场", 0},
      {20311, 100, 203, 3, "血流初级场B", 1}, {20312, 500, 203, 3, "血流中级场B", 1},
      {20101, 50, 201, 1, "二人麻将场", 0},   {20501, 200, 205, 5, "捉鸡场", 0},
  };
  goods_ = {
      {1, 6, 3, "6元金币"},   {2, 30, 3, "30元金币"}, {3, 68, 1, "68元金币"},
      {4, 68, 2, "68元金币"}, {5, {}, 3, "免费礼包"},
  };
}

Json MemoryCadenceService::getParams(cadencekey::Key key, const Json& record, const CadenceContext& context,
                                     std::optional<int64_t> wfId) const {
  switch (key.section) {
    case Section::kLifetime:
      // Comes before the look into the record, so a member named gold in the record would never be
      // read.
      if (key.name == "gold") return getGold(record, context);
      return record[kLifetime][key.name];
    case Section::kToday: {
      const Json* today = todaySection(record);
      // Figures of an earlier day read as null, as if nothing had been counted yet.
      return today ? (*today)[key.name] : Json();
    }
    case Section::kPerMode: {
      // An explicit mode goes before the one in the context. With neither there is no section to
      // read, and the result is null.
      const std::optional<int64_t> mode =
          wfId ? wfId : (context.wfId ? std::optional<int64_t>(*context.wfId) : std::nullopt);
      if (!mode) return {};
      return record[kPerMode][std::to_string(*mode)][key.name];
    }
  }
  return {};
}

void MemoryCadenceService::setParams(cadencekey::Key key, const Json& value, Json& record,
                                     const CadenceContext& context) {
  // Anything but an object is replaced by an empty record, so a new player can be written to
  // straight away.
  if (!record.isObject()) record = Json::Object{};
  Json* section = nullptr;
  switch (key.section) {
    case Section::kLifetime:
      if (key.name == "gold") return;  // Held by the table, not by the record.
      section = &record.member(kLifetime);
      break;
    case Section::kToday:
      // The first write of a new day drops the figures of the day before.
      section = &writableToday(record);
      break;
    case Section::kPerMode: {
      // Without a mode in the context the write is dropped.
      if (!context.wfId) return;
      Json& modes = record.member(kPerMode);
      if (!modes.isObject()) modes = Json::Object{};
      // Written without a fraction for a whole number, so mode 3 is stored under "3", where
      // getParams looks for it.
      section = &modes.member(fmt::format("{:.14g}", *context.wfId));
      break;
    }
  }
  if (!section->isObject()) *section = Json::Object{};
  // Null removes the statistic, so that it reads as missing again. Code that tests isNull depends
  // on this.
  if (value.isNull()) {
    section->erase(key.name);
  } else {
    section->set(key.name, value);
  }
}

LogLines MemoryCadenceService::initCadence() {
  LogLines lines;
  Changes changes(*this, userdata_, lines);
  // The mark lies in the today section, so it vanishes with the date and the work below is done
  // once a day.
  if (changes.get(cadencekey::today("isDidInitCadence")).boolean().value_or(false)) {
    return {"当天已初始化节奏"};
  }
  const int64_t now = ZyTime::GetCurrentTime();
  // Has to be read before lastLoginTime is overwritten below, or the distance would always be that
  // of a login just now.
  const std::optional<int64_t> lastLogin = changes.get(cadencekey::lifetime("lastLoginTime")).integer();
  // Seven days since the last login make a returning player, six do not. A first login has no
  // earlier time and gives false.
  changes.set(cadencekey::today("isBackUser"), lastLogin && ZyTime::getDeltaDay(now, *lastLogin) >= 7);
  changes.set(cadencekey::today("isDidInitCadence"), true);
  changes.set(cadencekey::lifetime("lastLaunchTime"), now);
  changes.set(cadencekey::lifetime("lastLoginTime"), now);
  markActiveDay(userdata_, changes);
  return lines;
}

// Must run before the game's settlement, since didSettleGame counts games after a move up only
// once isDidUpRoom is set here.
LogLines MemoryCadenceService::willStartGame(const Json& start) {
  LogLines lines;
  Changes changes(*this, userdata_, lines);
  const double base = numberOf(start["base"]);
  const Json& lastBase = userdata_[kLifetime][kLastBase];
  // A base of 500 after one of 100 is a move up and starts the count anew. The first game has
  // nothing to compare with, and a return to a lower base leaves the mark set.
  if (lastBase.isNumber() && base > numberOf(lastBase)) {
    changes.set(cadencekey::lifetime("isDidUpRoom"), true);
    changes.set(cadencekey::lifetime("afterUpRoomGameCount"), 0);
  }
  // Stored after the comparison, which needs the previous game's base.
  userdata_.member(kLifetime).set(kLastBase, base);
  changes.set(cadencekey::lifetime("lastRoomId"), start["roomId"].isNull() ? Json(0) : start["roomId"]);
  return lines;
}

LogLines MemoryCadenceService::didSettleGame(const Json& settle) {
  LogLines lines;
  Changes changes(*this, userdata_, lines);
  const double delta = numberOf(settle["deltaGold"]);
  const double base = numberOf(settle["base"]);
  // The result in multiples of the base: 300 gold at base 100 are 3 points. Without a base the
  // points are 0, which avoids a division by zero.
  const double point = base > 0 ? delta / base : 0;
  // The real figures count every game; the others leave out those whose deal the cadence controlled.
  const bool controlled =
      settle["isRobotDeal"].boolean().value_or(false) || settle["isUserDeal"].boolean().value_or(false);
  // Comes first because the end of this method adds the game to today's entry.
  markActiveDay(userdata_, changes);
  changes.add(cadencekey::lifetime("gameCount"), 1);
  changes.add(cadencekey::today("realGameCount"), 1);
  changes.add(cadencekey::today("realWinGold"), delta);
  changes.add(cadencekey::today("realWinPoint"), point);
  // A game with a controlled deal raises realGameCount but not gameCount, so the two drift apart
  // by the number of such games.
  if (!controlled) {
    changes.add(cadencekey::today("gameCount"), 1);
    changes.add(cadencekey::today("winGold"), delta);
    changes.add(cadencekey::today("winPoint"), point);
  }
  // A win ends the losing streak and a loss the winning one. A result of exactly 0 leaves both
  // streaks as they are.
  if (delta > 0) {
    changes.add(cadencekey::lifetime("winTimes"), 1);
    changes.set(cadencekey::lifetime("loseTimes"), 0);
  } else if (delta < 0) {
    changes.add(cadencekey::lifetime("loseTimes"), 1);
    changes.set(cadencekey::lifetime("winTimes"), 0);
  }
  if (changes.get(cadencekey::lifetime("isDidUpRoom")).boolean().value_or(false)) {
    changes.add(cadencekey::lifetime("afterUpRoomGameCount"), 1);
  }
  // chargeTimes exists from the first charge on, so its presence tells that there is a charge to
  // count from.
  if (!changes.get(cadencekey::lifetime("chargeTimes")).isNull()) {
    changes.add(cadencekey::lifetime("afterPayGameCount"), 1);
  }
  // The mark belongs to today, so the count ends with the day on which the relief was given.
  if (changes.get(cadencekey::today("isDidRelief")).boolean().value_or(false)) {
    changes.add(cadencekey::today("afterReliefGameCount"), 1);
  }
  changes.set(cadencekey::lifetime("lastSettleTime"), ZyTime::GetCurrentTime());
  // Without a room the one noted at the start of the game stays.
  if (!settle["roomId"].isNull()) changes.set(cadencekey::lifetime("lastRoomId"), settle["roomId"]);
  // markActiveDay has made today's the last of the active days.
  Json& days = userdata_.member(kActiveDays);
  // The list is copied, changed at its last entry and put back whole.
  Json::Array list = days.elements();
  if (!list.empty()) {
    list.back().set("games", numberOf(list.back()["games"]) + 1);
    days = std::move(list);
  }
  return lines;
}

// Leaving a table changes no statistic, so there are no lines to return.
LogLines MemoryCadenceService::didExitTable(const Json&) { return {}; }

LogLines MemoryCadenceService::didCharge(const Json& charge) {
  LogLines lines;
  Changes changes(*this, userdata_, lines);
  const double rmb = numberOf(charge["rmb"]);
  const int64_t now = ZyTime::GetCurrentTime();
  // A charge makes the day active even without a game. getDActiveChargeTimes needs this, as it
  // counts charges on active days alone.
  markActiveDay(userdata_, changes);
  changes.add(cadencekey::lifetime("chargeTimes"), 1);
  // Sums up, while lastChargeRmb is replaced: charges of 30 and then 6 leave 36 and 6.
  changes.add(cadencekey::lifetime("chargeRmb"), rmb);
  changes.add(cadencekey::today("chargeTimes"), 1);
  changes.add(cadencekey::today("chargeRmb"), rmb);
  changes.set(cadencekey::lifetime("lastChargeRmb"), rmb);
  // Set by the first charge alone; later ones find a value and move just lastChargeTime.
  if (changes.get(cadencekey::lifetime("firstChargeTime")).isNull()) {
    changes.set(cadencekey::lifetime("firstChargeTime"), now);
  }
  changes.set(cadencekey::lifetime("lastChargeTime"), now);
  // Restarts the count at each charge, not just at the first.
  changes.set(cadencekey::lifetime("afterPayGameCount"), 0);
  Json& charges = userdata_.member(kCharges);
  if (!charges.isArray()) charges = Json::Array{};
  // The day is kept with the amount so that charges can later be matched with active days.
  charges.push(Json(Json::Object{{kDay, ZyTime::GetToday()}, {"rmb", rmb}}));
  return lines;
}

LogLines MemoryCadenceService::didRelief(const Json&) {
  LogLines lines;
  Changes changes(*this, userdata_, lines);
  // A second relief on the same day sets the same mark again and restarts the count of games after
  // it.
  changes.set(cadencekey::today("isDidRelief"), true);
  changes.set(cadencekey::today("afterReliefGameCount"), 0);
  return lines;
}

// Values in debug go before the stored or default ones, one by one: a debug object with just k
// changes k and leaves the level and the deal as usual.
void MemoryCadenceService::initGameZnParams(std::vector<Json>& seats, int64_t wfId, const Json& debug) {
  const double k = debug["k"].number().value_or(numberOf(getParams(cadencekey::lifetime("k"), userdata_, {})));
  CadenceKData kData{.k = k};
  // Both maps go into one table and the user's comes second, so its weight stands for a kind that
  // both contain: the defaults leave 70 for kind 0. Keys that are not numbers are skipped.
  for (const char* map : {"robotDealIdWeight", "userDealIdWeight"}) {
    for (const auto& [kind, weight] : userdata_[kLifetime][map].members()) {
      if (const std::optional<double> number = parseNumber(kind)) {
        kData.dealIdWeight[wholeOf<int>(*number)] = numberOf(weight);
      }
    }
  }
  CadenceZnParams made{.wfId = wfId, .kData = kData};
  for (Json& seat : seats) {
    const bool robot = seat["robot"].boolean().value_or(false);
    Json params = Json::Object{};
    params.set("uid", seat["uid"]);
    params.set("k", k);
    // A robot gets level 2 and any other seat level 1, unless debug sets one level for the whole
    // table.
    params.set("level", debug["debugAutoZnLevel"].number().value_or(robot ? 2 : 1));
    params.set("dealId", debug["dealId"].number().value_or(0));
    params.set("dealCount", debug["dealCount"].number().value_or(0));
    if (robot) {
      params.set("robotDrawPro", debug["robotDrawPro"].number().value_or(0));
      params.set("robotDrawWinPro", debug["robotDrawWinPro"].number().value_or(0));
      params.set("isRobotMustGiveup", false);
    }
    // The seat gets a copy and the list the original, so this has to come before the move below.
    seat.set("znParams", params);
    made.znParamsList.push_back(std::move(params));
  }
  // Replaces the parameters of the table before; no history is kept.
  lastZnParams_ = std::move(made);
}

int64_t MemoryCadenceService::getRegisterDay(const Json& record) const {
  const std::optional<int64_t> registered = record[kLifetime]["registerTime"].integer();
  // A record without a registration time counts as registered today.
  if (!registered) return 0;
  return ZyTime::getDeltaDay(ZyTime::GetCurrentTime(), *registered);
}

// Counts the charges made on the latest active days, as many as the context's other says; a
// missing, zero or negative window gives 0. With active days 10, 12 and 15, a window of 2 takes 15
// and 12, so charges on days 10, 12 and 12 count as 2.
int64_t MemoryCadenceService::getDActiveChargeTimes(const Json& record, const CadenceContext& context) const {
  const int window = context.other.value_or(0);
  if (window <= 0) return 0;
  std::vector<int64_t> days;
  for (const Json& day : record[kActiveDays].elements()) days.push_back(day[kDay].integer().value_or(0));
  // Newest first, so that the cut below drops the oldest days.
  std::ranges::sort(days, std::greater<>());
  if (days.size() > static_cast<size_t>(window)) days.resize(window);
  const std::set<int64_t> recent(days.begin(), days.end());
  int64_t count = 0;
  for (const Json& charge : record[kCharges].elements()) {
    if (recent.contains(charge[kDay].integer().value_or(0))) ++count;
  }
  return count;
}

double MemoryCadenceService::getAvgActiveGameCount(const Json& record, const CadenceContext&) const {
  const int64_t today = ZyTime::GetToday();
  double games = 0;
  int days = 0;
  for (const Json& day : record[kActiveDays].elements()) {
    // Today is left out because its games are still being counted. Earlier days with 4 and 8 games
    // give 6, whatever today has; an earlier day without a game lowers the average.
    if (day[kDay].integer() == today) continue;
    games += numberOf(day["games"]);
    ++days;
  }
  return days > 0 ? games / days : 0;
}

double MemoryCadenceService::getGold(const Json&, const CadenceContext& context) const {
  // Gold is live data that the caller supplies; without it the answer is 0.
  return context.gold.value_or(0);
}

double MemoryCadenceService::getPoint(const Json& record, const CadenceContext& context) const {
  const double base = context.base.value_or(0);
  // Tells how many times the base the player holds: 5000 gold at base 100 are 50. Without a
  // positive base the result is 0.
  return base > 0 ? getGold(record, context) / base : 0;
}

bool MemoryCadenceService::checkCondition(const CadenceRule& rule, const Json& record, const CadenceContext& context,
                                          bool logging) {
  const Json value = getParams(rule.condition, record, context);
  // A missing statistic is compared as 0, while the log line shows it as nil.
  const double number = numberOf(value);
  // A comparison other than the three below never holds, so a rule with an unknown sign stays
  // without effect.
  bool holds = false;
  if (rule.compare == ">=") {
    holds = number >= rule.threshold;
  } else if (rule.compare == "<=") {
    holds = number <= rule.threshold;
  } else if (rule.compare == "==") {
    holds = number == rule.threshold;
  }
  if (logging) {
    log_.push_back(fmt::format("节奏{}[{}] 条件: {}({}) {} {:.14g} {}", rule.id, rule.name, rule.condition.name,
                               cadenceText(value), rule.compare, rule.threshold, holds ? "成立" : "不成立"));
  }
  return holds;
}

void MemoryCadenceService::doAction(const CadenceRule& rule, Json& record, const CadenceContext& context) {
  // Read before the write, as the log line shows both values. The value replaces the old one and
  // is not multiplied with it, so carrying out the same rule twice changes nothing more.
  const Json before = getParams(rule.target, record, context);
  setParams(rule.target, rule.value, record, context);
  log_.push_back(fmt::format("节奏{}[{}] 执行: {} {} -> {}", rule.id, rule.name, rule.target.name, cadenceText(before),
                             cadenceText(rule.value)));
}

std::optional<int> MemoryCadenceService::abMode(int which) const {
  const auto found = abModes_.find(which);
  // An empty result covers both a number without an entry and an entry without a value.
  return found == abModes_.end() ? std::nullopt : found->second;
}

namespace {
// The static inside the function is made at the first call, so the service can be asked for while
// other globals are still being set up.
std::unique_ptr<CadenceService>& current() {
  static std::unique_ptr<CadenceService> service;
  return service;
}
}  // namespace

CadenceService& cadenceService() {
  // Made on demand with the default rules and a new player's record. The reference lasts until the
  // service is replaced and its former owner lets go of it.
  if (!current()) current() = std::make_unique<MemoryCadenceService>();
  return *current();
}

std::unique_ptr<CadenceService> replaceCadenceService(std::unique_ptr<CadenceService> service) {
  // The former service goes back to the caller, who now owns it and can put it in again later; it
  // is null if none had been made. Passing null empties the place, and the next cadenceService
  // call makes a new one with default data.
  std::swap(current(), service);
  return service;
}

}  // namespace lumora
