// The earlier no-threshold activity: each group has one task a day of the player's registration, whose share goes into
// one packet. Amounts are hundredths of a yuan.
#include "app/configs/rows/RedDiamondRows.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

// Task shares gather in the account's DayTaskState until one withdrawal books them as an order.
// receiveTask looks the task up, checks day and progress, marks the day as claimed and adds the
// share, while fetchActivity reports the same state. The three withdrawal handlers go through
// withdraw, which wants at least kTarget and differs only in the booking function it is given.
// Once withdrawn is set, both claims and further withdrawals are refused.
constexpr int64_t kTarget = 2000;
// Day 63 uses bit 62, the highest below the sign bit of int64_t; one day more would reach the
// sign.
constexpr int64_t kDaysInAByte = 63;

enum Group { kSigns = 1, kLevel = 2, kVideos = 3, kFriends = 4 };

// The day of registration is day 1, and two days later gives 3. The eight hours move the change of
// day to midnight at UTC+8, so a registration at 17:00 UTC counts for the next day. today() must
// count from the same midnight for the difference to hold.
int64_t registerDay(const Call& call) {
  const int64_t registered = (call.account.registerTime + 8 * kHour) / kDay;
  return call.today() - registered + 1;
}

int64_t progress(const Call& call, const WithdrawDayTaskRow& task) {
  const Account& account = call.account;
  switch (static_cast<int64_t>(task.group)) {
    case kSigns:
      return account.sign.count;
    case kLevel:
      return account.highestLevel();
    case kVideos:
      return account.videos;
    case kFriends:
      // A row that names no level counts friends from level 0 up.
      return countFriends(call, task.condition.lv_total.value_or(0));
    default:
      return 0;
  }
}

// A cohort without a single row uses the default ladder. A cohort that has rows but lacks this
// group and day gets null, not the default's task.
const WithdrawDayTaskRow* findTask(const Call& call, int64_t group, int64_t day) {
  const auto& tasks = call.tables.dayTasks();
  std::string_view tag = call.account.cohortTag;
  if (std::ranges::count(tasks, tag, &WithdrawDayTaskRow::group_tag) == 0) tag = kDefaultLadderTag;
  for (const WithdrawDayTaskRow& task : tasks) {
    if (task.group_tag == tag && static_cast<int64_t>(task.group) == group && task.day == day) return &task;
  }
  return nullptr;
}

// The bits go out as one number: days 1 and 3 claimed make 5.
Json::Object claimedDays(int64_t group, int64_t dayByte) { return {{"group", group}, {"day_byte", dayByte}}; }

Reply fetchActivity(Call& call) {
  const DayTaskState& state = call.account.dayTask;
  Json::Array claimed;
  for (const auto& [group, dayByte] : state.claimedDays) claimed.push_back(claimedDays(group, dayByte));
  const Account& account = call.account;
  Json::Array totals;
  // Friends have no total here, because each task counts them from a level of its own.
  for (const auto& [group, total] :
       {std::pair{kSigns, account.sign.count}, {kLevel, account.highestLevel()}, {kVideos, account.videos}}) {
    totals.push_back(Json::Object{{"group", group}, {"total", total}});
  }
  return Json::Object{{"wd_act_amount", state.amount},
                      {"rc_task_rws", claimed},
                      {"task_total_list", totals},
                      {"wd_total", state.withdrawn ? 1 : 0}};
}

Reply receiveTask(Call& call) {
  DayTaskState& state = call.account.dayTask;
  const int64_t group = call.params.integer("group");
  const int64_t day = call.params.integer("day", 1, kDaysInAByte);
  const WithdrawDayTaskRow* task = findTask(call, group, day);
  if (!task) throw BadRequest("day");
  if (state.withdrawn) return Code::kAlreadyClaimed;

  // Indexing may add an entry for the group, so it waits until findTask has confirmed that the
  // group exists.
  int64_t& dayByte = state.claimedDays[group];
  const int64_t bit = int64_t{1} << (day - 1);
  // A claim whose answer was lost is answered again as it was, and pays nothing more.
  int64_t added = 0;
  if ((dayByte & bit) == 0) {
    // Only days still to come are barred: on day 3 the tasks of days 1 to 3 can be claimed, if
    // their progress is reached.
    if (registerDay(call) < day || progress(call, *task) < task->condition.needed()) return Code::kNotEarned;
    dayByte |= bit;
    added = task->wd_act_amount;
    state.amount += added;
  }
  return Json::Object{
      {"wd_act_amount", state.amount}, {"add_wd_act_amount", added}, {"rc_task_rw", claimedDays(group, dayByte)}};
}

/// The refusal of a withdrawal, or kOk.
Code refusal(const DayTaskState& state) {
  if (state.withdrawn) return Code::kOnceOnly;
  return state.amount < kTarget ? Code::kNotEnough : Code::kOk;
}

Reply withdraw(Call& call, void (*book)(Call&, double)) {
  DayTaskState& state = call.account.dayTask;
  if (const Code code = refusal(state); code != Code::kOk) return code;
  // The whole amount is paid, also what lies above the target: 2050 books 20.5 yuan.
  book(call, static_cast<double>(state.amount) / 100);
  // Set after booking, because addOrder throws on a wrong wallet and the player must then be able
  // to try again.
  state.withdrawn = true;
  return Json::Object{{"wd_total", 1}};
}

Reply withdrawToWeChat(Call& call) { return withdraw(call, bookOrder); }

// The two texts must be there, but they are neither compared nor stored.
Reply withdrawToAlipay(Call& call) {
  if (call.params.text("ap_account").empty()) throw BadRequest("ap_account");
  if (call.params.text("ap_name").empty()) throw BadRequest("ap_name");
  return withdraw(call, bookOrder);
}

// Going through addOrder makes wd_type a required parameter here, unlike in the other two.
Reply withdrawThroughPlatform(Call& call) { return withdraw(call, addOrder); }

}  // namespace

Methods dayTaskMethods() {
  return {{"fetchWdActivityData", fetchActivity},
          {"rcWdActivityTaskReward", receiveTask},
          {"wxActivityWithdraw", withdrawToWeChat},
          {"aliPayActivityWithdraw", withdrawToAlipay},
          {"brlActivityWithdraw", withdrawThroughPlatform}};
}

}  // namespace lumora::devserver
