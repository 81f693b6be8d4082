// The daily sign-in wheel and the rewards for signing on several days.
#include "base/JsonFields.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

// A reward for a number of sign-ins. The yuan are converted with kRedDiamondsPerYuan both when
// shown and when paid.
struct Threshold {
  int64_t signs;
  int64_t yuan;
};
/// The home screen's bubble promises the first.
constexpr Threshold kThresholds[] = {{2, 10}, {5, 15}, {7, 20}};
constexpr int64_t kLargestExtraMultiple = 100;

// Pays the table's amount for a slot, times the multiple, in diamonds while red diamonds are off
// and in red diamonds otherwise. signIn calls it with 1, multiplySignReward with the extra
// multiple.
Json::Object paySlot(Call& call, int64_t slot, int64_t multiple) {
  const bool inDiamonds = areRedDiamondsOff(call);
  const auto amount =
      inDiamonds ? call.tables.signDiamonds(slot) : call.tables.signRedDiamonds(call.account.cohortTag, slot);
  if (!amount) throw BadRequest("optId");

  (inDiamonds ? call.account.diamond : call.account.redDiamond) += *amount * multiple;
  // Read after the payment, so the reply shows the new balances.
  Json::Object data = call.balances();
  // Only one of the two: the client would show a 0 as an item.
  data[inDiamonds ? "chgValue" : "addRd"] = *amount * multiple;
  return data;
}

Reply signIn(Call& call) {
  SignState& sign = call.account.sign;
  const int64_t slot = call.params.integer("optId");
  if (sign.lastDay == call.today()) return Code::kSignedToday;

  sign.lastDay = call.today();
  // The slot and the cleared flag are what multiplySignReward checks: they open one extra payment
  // for this sign-in.
  sign.lastSlot = slot;
  sign.doubled = false;
  Json::Object data = paySlot(call, slot, 1);
  // Counts sign-ins, not days in a row: a missed day does not set it back here.
  data["signDay"] = ++sign.count;
  return data;
}

Reply multiplySignReward(Call& call) {
  SignState& sign = call.account.sign;
  const int64_t slot = call.params.integer("optId");
  const int64_t extra = call.params.integer("rdMt", 0, kLargestExtraMultiple);
  if (sign.doubled) return Code::kSignAlreadyDoubled;
  if (slot != sign.lastSlot) return Code::kNotEarned;

  sign.doubled = true;
  // Comes on top of the single amount that signIn paid: for a slot worth 50 and an "rdMt" of 2
  // this adds 100, which makes 150. An "rdMt" of 0 adds nothing but still uses up the one chance.
  return paySlot(call, slot, extra);
}

Reply fetchActivity(Call& call) {
  Json::Array rows;
  for (const auto [signs, yuan] : kThresholds) {
    rows.push_back(Json::Object{{"total", signs}, {"rd", yuan * kRedDiamondsPerYuan}});
  }
  return Json::Object{{"activity_cfg", rows}, {"act_rec_list", toJson(call.account.sign.thresholdsReceived)}};
}

Reply receiveThreshold(Call& call) {
  const int64_t signs = call.params.integer("rc_lv");
  // The number must be a threshold itself: 5 is found, 6 is a bad request even after six sign-ins.
  const auto* threshold = std::ranges::find(kThresholds, signs, &Threshold::signs);
  if (threshold == std::end(kThresholds)) throw BadRequest("rc_lv");
  // Checked before receiveOnce records the threshold, so that asking too early does not use it up.
  if (call.account.sign.count < signs) return Code::kNotEarned;
  if (!receiveOnce(call.account.sign.thresholdsReceived, signs)) return Code::kAlreadyClaimed;

  call.account.redDiamond += threshold->yuan * kRedDiamondsPerYuan;
  return Json::Object{{"rd", call.account.redDiamond}, {"rc_lv", signs}};
}

}  // namespace

bool areRedDiamondsOff(const Call& call) {
  std::string rules = call.onlineRules;
  // Strips blanks, brackets and quotes from the copy, so that different spellings of the key
  // compare alike: ["rdOff"] = { { "a" } } becomes rdOff={{a}} and matches. An empty rdOff = {}
  // has no second brace and does not.
  std::erase_if(rules, [](char c) { return std::string_view(" \t\r\n[]\"'").find(c) != std::string_view::npos; });
  return rules.find("rdOff={{") != std::string::npos;
}

Methods signMethods() {
  return {{"signIn2", signIn},
          {"signInRetOpenAd2", multiplySignReward},
          {"fetchSignActivityData", fetchActivity},
          {"rcSignActivityReward", receiveThreshold}};
}

}  // namespace lumora::devserver
