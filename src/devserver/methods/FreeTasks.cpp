// The no-threshold activity: three ladders of tasks fill one packet. Amounts are hundredths of a yuan.
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

// Steps on the three ladders add to the packet in the account's FreeTaskState, and withdraw turns
// it into one order once it holds kTarget. receiveStep works out each share from what is still
// missing, and fetchTasks reports the amount and the level of each group.
constexpr int64_t kTarget = 20'000;
/// A step pays this share of what is missing, so the packet fills quickly at first.
constexpr int64_t kSharePercent = 8;
// Without this floor the shares would shrink to zero and the packet would never fill: with 12
// missing, 8 percent rounds down to 0.
constexpr int64_t kSmallestShare = 100;

enum Group { kSigns = 1, kLevel = 2, kVideos = 3 };

// An unknown group has no progress and yields 0.
int64_t progress(const Account& account, int64_t group) {
  if (group == kSigns) return account.sign.count;
  if (group == kLevel) return account.highestLevel();
  return group == kVideos ? account.videos : 0;
}

Json::Object step(int64_t group, int64_t level) { return {{"group", group}, {"lv", level}}; }

Reply fetchTasks(Call& call) {
  const FreeTaskState& state = call.account.freeTask;
  Json::Array tasks;
  for (const auto& [group, level] : state.levels) tasks.push_back(step(group, level));
  return Json::Object{{"amount", state.amount}, {"wd_tl", state.withdrawn ? 1 : 0}, {"tasks", tasks}};
}

Reply receiveStep(Call& call) {
  FreeTaskState& state = call.account.freeTask;
  const int64_t group = call.params.integer("group");
  const int64_t level = ++state.levels[group];
  const auto condition = call.tables.freeTaskCondition(call.account.cohortTag, group, level);
  if (!condition || state.withdrawn) return Code::kAlreadyClaimed;
  if (progress(call.account, group) < *condition) return Code::kNotEarned;

  // An empty packet gains 1600, the next step 1472. The floor can carry the amount past the
  // target, from 19,950 to 20,050.
  const int64_t share = std::max((kTarget - state.amount) * kSharePercent / 100, kSmallestShare);
  state.amount += share;
  return Json::Object{{"amount", state.amount}, {"add_amount", share}, {"group", group}, {"task", step(group, level)}};
}

Reply withdraw(Call& call) {
  FreeTaskState& state = call.account.freeTask;
  if (state.withdrawn) return Code::kOnceOnly;
  if (state.amount < kTarget) return Code::kNotEnough;

  state.withdrawn = true;
  // Pays the target and not the amount, so anything above it is not paid out.
  addOrder(call, kTarget / 100.0);
  return Json::Object{{"wd_total", 1}};
}

}  // namespace

Methods freeTaskMethods() {
  return {{"fetchFreeTaskData", fetchTasks}, {"rcFreeTaskReward", receiveStep}, {"brlFreeTaskWithdraw", withdraw}};
}

}  // namespace lumora::devserver
