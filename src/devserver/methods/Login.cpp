// Authorisation, the login chain and the copy of the farm.
#include <fmt/format.h>

#include "base/JsonFields.h"
#include "devserver/Seed.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

constexpr double kStartGold = 12'000;
constexpr int64_t kActivityLength = 7 * kDay;

void countLoginDay(Account& account, const World& world) {
  account.lastLoginTime = world.now;
  if (account.lastLoginDay == world.today()) return;
  account.lastLoginDay = world.today();
  ++account.loginDays;
}

/// Without a uuid the player asks for a new account: the device id is no proof of one.
Account findOrRegister(World& world, const std::string& uuid) {
  if (auto known = world.store.byUuid(uuid)) return std::move(*known);
  Account account = world.store.lastLoggedIn() ? newAccount(world) : firstAccount(world);
  if (!uuid.empty()) account.uuid = uuid;
  return account;
}

Reply switchToPlayer(Call& call) {
  const Account& account = call.account;
  Json::Object switches;
  if (!call.onlineRules.empty()) switches["onlineParams"] = call.onlineRules;
  return Json::Object{{"pid", account.pid},
                      {"name", account.name},
                      {"location", account.location},
                      {"ct", account.registerTime},
                      // Any level above the upload's would make the client restore that upload and lose progress.
                      {"level", account.uploadedLevel()},
                      {"rdCfgTag", account.cohortTag},
                      {"newRecvRd", account.newcomerPacketTaken ? 0 : 1},
                      {"rdTouched", 1},
                      {"extKwArgs", switches},
                      {"svrTp", call.now}};
}

Reply updateData(Call& call) {
  for (const char* levelled : {"player", "feeder", "stockman", "hatchery"})
    call.params.record(levelled).integer("level");
  call.params.record("total");
  for (const char* list : {"pets", "boughts"}) {
    const Json& value = call.params.all()[list];
    if (!value.isNull() && !value.isArray() && !isEmptyTable(value)) throw BadRequest(list);
  }
  call.account.upload = call.params.all();
  return Code::kOk;
}

Json::Object startFarm() {
  const Json firstLevel = Json::Object{{"level", 1}};
  return {{"player", firstLevel},
          {"feeder", firstLevel},
          {"stockman", firstLevel},
          {"hatchery", firstLevel},
          {"total", Json::Object{{"gold", kStartGold}, {"storage", 0}, {"trial", 0}}}};
}

Reply getData(Call& call) {
  const Account& account = call.account;
  Json::Array refineBoxes;
  for (const auto& [quality, count] : account.seatBoxes.refineHeld) {
    if (count > 0) refineBoxes.push_back(Json::Object{{"t", quality}, {"c", count}});
  }
  // A restore gives the boxes new ids, so the old ones may come again.
  call.account.seatBoxes.refineIds.clear();
  call.account.seatBoxes.skyDropIds.clear();

  Json::Object farm = account.upload.isNull() ? startFarm() : account.upload.members();
  farm["dwnBoxCount"] = account.seatBoxes.skyDropHeld;
  farm["dwnBoxTl"] = account.seatBoxes.skyDropTotal;
  farm["lhBoxs"] = refineBoxes;
  return farm;
}

Json::Array plunderReports(const Account& account) {
  Json::Array reports;
  for (const PlunderReport& report : account.plunderReports) reports.emplace_back(toJson(report)).set("t", 0);
  return reports;
}

Reply pullData(Call& call) {
  Account& account = call.account;
  // The client learns the end only here, so it has to outlast the session.
  if (account.activitiesEnd < call.now + kDay) account.activitiesEnd = call.now + kActivityLength;

  const int64_t signs = account.sign.count;
  // The client shows these two activities, which promise money, for as long as they run, whatever the switch says.
  const int64_t moneyEnd = areRedDiamondsOff(call) ? account.registerTime : account.activitiesEnd;
  Json::Object data{{"total", balanceRecord(call)},
                    {"rdBox", boxRecord(call)},
                    {"rdDraw", wheelRecord(call)},
                    {"sign", Json::Object{{"day", signs}, {"total", signs}, {"activity_end_tp", moneyEnd}}},
                    {"wd", Json::Object{{"free_task_end_tp", moneyEnd}}},
                    {"ljbData", coinTaskRecord(call)},
                    {"fund", fundRecord(call)},
                    {"adTl", account.videos},
                    {"loginDayTl", account.loginDays},
                    {"plunderMsgList", plunderReports(account)}};
  // The client reads nothing but the year.
  if (account.birthYear) data["IDCard"] = fmt::format("000000{:04}01010000", *account.birthYear);
  return data;
}

Reply heartBeat(Call& call) {
  countLoginDay(call.account, call);
  return Json::Object{{"svrTp", call.now}};
}

}  // namespace

Reply auth(World& world, const Params& params, const std::string& playerUrl) {
  const std::string udid = params.textOrEmpty("udid");
  Account account = findOrRegister(world, params.textOrEmpty("uuid"));
  if (account.refused) return Code::kLoginRefused;

  account.udid = udid;
  countLoginDay(account, world);
  world.store.save(account);
  const std::string session = newToken(world);
  world.store.addSession(session, account.pid);
  return Json::Object{{"playerURL", playerUrl},
                      {"uuid", account.uuid},
                      // Until there is an upload: a repeated first login must not restore an empty farm.
                      {"isNew", account.upload.isNull() ? 1 : 0},
                      {"session", session},
                      {"svrTp", world.now}};
}

Methods loginMethods() {
  return {{"switch", switchToPlayer},
          {"updateData", updateData},
          {"getData", getData},
          {"pullData", pullData},
          {"ht", heartBeat}};
}

}  // namespace lumora::devserver
