// The diamond balance and the count of videos.
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

/// The action of the daily diamond wheel.
constexpr int64_t kDailyDraw = 99;

Reply changeDiamond(Call& call) {
  Account& account = call.account;
  const int64_t change = call.params.integer("chgValue", -Params::kLargest);
  const int64_t action = call.params.integer("actId", -Params::kLargest);
  const std::string key = call.params.text("actKey");
  if (key.empty()) throw BadRequest("actKey");

  const Json::Object unchanged{{"diamond", account.diamond}};
  if (key == account.lastActKey) return unchanged;
  if (account.diamond + change < 0) return {Code::kNotEnough, unchanged};
  if (action == kDailyDraw) {
    if (account.lastDiamondDrawDay == call.today()) return Code::kSignedToday;
    account.lastDiamondDrawDay = call.today();
  }

  account.diamond += change;
  account.lastActKey = key;
  return Json::Object{{"diamond", account.diamond}};
}

Reply getDiamond(Call& call) { return balanceRecord(call); }

Reply openAd(Call& call) {
  call.params.integer("aid");
  return Json::Object{{"adTl", ++call.account.videos}};
}

}  // namespace

Json::Object balanceRecord(const Call& call) {
  Json::Object record = call.balances();
  record["actKey"] = call.account.lastActKey;
  return record;
}

Methods diamondMethods() { return {{"chgDiamond", changeDiamond}, {"getDiamond", getDiamond}, {"openAd", openAd}}; }

}  // namespace lumora::devserver
