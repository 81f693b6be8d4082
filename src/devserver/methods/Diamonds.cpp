// The diamond balance and the count of videos.
#include "app/configs/AdPosition.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

/// The action of the daily diamond wheel.
constexpr int64_t kDailyDraw = 99;
/// The client settles each change before it sends the next, so its retries reach back a few changes at most.
constexpr size_t kKeptActKeys = 32;

bool isApplied(const Account& account, const std::string& key) {
  return key == account.lastActKey || std::ranges::find(account.appliedActKeys, key) != account.appliedActKeys.end();
}

void remember(Account& account, std::string key) {
  std::vector<std::string>& keys = account.appliedActKeys;
  if (keys.size() >= kKeptActKeys) keys.erase(keys.begin(), keys.end() - (kKeptActKeys - 1));
  keys.push_back(key);
  account.lastActKey = std::move(key);
}

Reply changeDiamond(Call& call) {
  Account& account = call.account;
  const int64_t change = call.params.integer("chgValue", -kLargestDiamondChange, kLargestDiamondChange);
  const int64_t action = call.params.integer("actId", -Params::kLargest);
  const std::string key = call.params.text("actKey");
  if (key.empty()) throw BadRequest("actKey");

  const Json::Object unchanged{{"diamond", account.diamond}};
  if (isApplied(account, key)) return unchanged;
  if (account.diamond + change < 0) return {Code::kNotEnough, unchanged};
  if (action == kDailyDraw) {
    if (account.lastDiamondDrawDay == call.today()) return Code::kSignedToday;
    account.lastDiamondDrawDay = call.today();
  }

  account.diamond += change;
  remember(account, key);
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
