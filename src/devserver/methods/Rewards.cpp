// Red diamonds for merges, new levels, newcomers and tasks.
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

constexpr int64_t kNewcomerPacket = 28'800;
constexpr int64_t kLargestMultiple = 100;

Reply mergeReward(Call& call) {
  call.level("nowLv");
  const int64_t level = call.level("lv");
  // The client names the amount itself. The reply carries the count for level "lv" with this merge
  // included.
  Json::Object data = call.grantKnownRedDiamonds(call.params.integer("rd"));
  data["count"] = ++call.account.mergeCounts[level];
  return data;
}

Reply newLevelPacket(Call& call) {
  const int64_t level = call.level("lv");
  const int64_t multiple = call.params.integer("mt", 1, kLargestMultiple);
  const auto base = call.tables.newLevelPacket(call.account.cohortTag, level);
  if (!base) throw BadRequest("lv");
  // Only the highest paid level is kept, so levels have to be claimed upwards: once 7 is paid, 5
  // and 7 are both refused.
  if (level <= call.account.highestPacketLevel) return Code::kPacketLevelTaken;

  call.account.highestPacketLevel = level;
  // The multiple applies to the grant alone, while "cfg" reports the plain base: a base of 30 with
  // "mt" 3 grants 90 and shows 30.
  Json::Object data = call.grantKnownRedDiamonds(*base * multiple);
  data["cfg"] = Json::Object{{"baseRd", *base}};
  return data;
}

Reply newcomerPacket(Call& call) {
  if (call.account.newcomerPacketTaken) return Code::kNewcomerPacketTaken;
  call.account.newcomerPacketTaken = true;
  return call.grantRedDiamonds(kNewcomerPacket);
}

/// Progress is the client's to count.
Reply payTask(Call& call, int64_t id) {
  const auto reward = call.tables.taskReward(id);
  if (!reward) throw BadRequest("id");
  return call.grantKnownRedDiamonds(*reward);
}

Reply dayTaskReward(Call& call) {
  const int64_t id = call.params.integer("id");
  // The exchange stores today and hands back the day it replaces. The first claim of a day
  // therefore passes, the second finds today, and tomorrow the same id passes again.
  if (std::exchange(call.account.dayTasksReceived[id], call.today()) == call.today()) return Code::kTaskReceived;
  return payTask(call, id);
}

Reply taskReward(Call& call) {
  const int64_t id = call.params.integer("id");
  // These tasks are kept by id without a day, so each pays once, unlike the daily ones.
  if (!receiveOnce(call.account.tasksReceived, id)) return Code::kTaskReceived;
  return payTask(call, id);
}

}  // namespace

Methods rewardMethods() {
  return {{"rcWtMergePetRw", mergeReward},
          {"recvMergePetRw", newLevelPacket},
          {"newRecvRd", newcomerPacket},
          {"recvDayTaskRw", dayTaskReward},
          {"recvTaskRw", taskReward}};
}

}  // namespace lumora::devserver
