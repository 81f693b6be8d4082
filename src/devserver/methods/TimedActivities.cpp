// The red-diamond box and the red-diamond wheel.
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

constexpr int64_t kClaimsPerDay = 10;
constexpr int64_t kRest = 300;
/// This long after the last rest the client offers one more claim by itself, and a video is watched for it.
constexpr int64_t kExtraClaimAfter = 2 * kHour;

// The weights of each table below add up to 100, so they read as percentages. The client gets a
// prize by its index, in the order that record() lists the amounts.
struct Prize {
  int64_t redDiamonds;
  double weight;
};
constexpr Prize kBoxPrizes[] = {{200, 40}, {500, 35}, {1000, 20}, {2000, 5}};
/// The wheel has eight sectors, and shows no amount below 100.
constexpr Prize kWheelPrizes[] = {{500, 22},  {100, 20}, {800, 14},   {200, 28},
                                  {1000, 10}, {3000, 4}, {5000, 1.5}, {10'000, 0.5}};

// Brings the claims up to date before they are shown or used. A new day sets them to 10. With none
// left, one more appears when two hours have passed since the rest ended; claiming it starts a new
// rest, so the wait begins again. It sets 1 rather than adding, so repeated calls do not pile
// claims up.
void refill(TimedActivity& activity, const Call& call) {
  if (std::exchange(activity.day, call.today()) != call.today()) activity.left = kClaimsPerDay;
  if (activity.left == 0 && call.now > activity.restsUntil + kExtraClaimAfter) activity.left = 1;
}

Json::Object record(const Call& call, TimedActivity& activity, std::span<const Prize> prizes) {
  // Looking refills too, so that the count shown is the one that claim() will work with. This is
  // why the record functions need a Call they can change.
  refill(activity, call);
  Json::Array amounts;
  for (const Prize& prize : prizes) amounts.push_back(prize.redDiamonds);
  return {{"endTp", call.account.activitiesEnd},
          {"rcEndTp", activity.restsUntil},
          {"count", activity.left},
          {"rds", amounts}};
}

// The refusals go from the lasting to the passing: activity over, none left, still resting. None
// of them starts a rest or takes a claim.
Reply claim(Call& call, TimedActivity& activity, std::span<const Prize> prizes, Code over) {
  refill(activity, call);
  if (call.now >= call.account.activitiesEnd) return over;
  if (activity.left <= 0) return Code::kNoneLeft;
  if (call.now < activity.restsUntil) return Code::kResting;

  std::vector<double> weights;
  for (const Prize& prize : prizes) weights.push_back(prize.weight);
  // The index drawn from the weights is also the index into the prizes, as both lists have the
  // same order.
  const size_t index = call.random.weightedIndex(weights).value();
  activity.restsUntil = call.now + kRest;

  Json::Object data = call.grantRedDiamonds(prizes[index].redDiamonds);
  data["index"] = index;
  // The count in the reply already lacks this claim: the first of a day reports 9.
  data["count"] = --activity.left;
  data["rcEndTp"] = activity.restsUntil;
  return data;
}

Reply getBox(Call& call) { return boxRecord(call); }
Reply getWheel(Call& call) { return wheelRecord(call); }
Reply openBox(Call& call) { return claim(call, call.account.box, kBoxPrizes, Code::kBoxOver); }
Reply turnWheel(Call& call) { return claim(call, call.account.wheel, kWheelPrizes, Code::kWheelOver); }

}  // namespace

// Shared by "getRdBoxData" and "pullData", so both report the same state.
Json::Object boxRecord(Call& call) { return record(call, call.account.box, kBoxPrizes); }

Json::Object wheelRecord(Call& call) { return record(call, call.account.wheel, kWheelPrizes); }

Methods timedActivityMethods() {
  return {{"getRdBoxData", getBox}, {"rcRdBox", openBox}, {"getRdDrawData", getWheel}, {"rcRdDraw", turnWheel}};
}

}  // namespace lumora::devserver
