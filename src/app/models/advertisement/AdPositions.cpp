/*
 * Answers whether an ad position can make its offer, and keeps the counts and rests on which that
 * depends. A check goes from openRow(), which looks at level and ad availability, to the cool-down
 * and then the daily limit. Two counts are kept apart: completed videos, which feed the limit, and
 * granted rewards, which can also be split by a sub id. For the frog, setAdTaskComplete() closes a
 * round once each of its tasks is done. Counts go to the today store, rests to the user defaults,
 * and triggered_ and complete_ last only for the run.
 */
#include "app/models/advertisement/AdPositions.h"

#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

using Counts = std::map<std::string, int>;

constexpr Key<Counts> kCompletedDict{"kCompletedDict"};
constexpr Key<std::map<std::string, int64_t>> kAdCoolEndTimes{"adCoolEndTimes"};

/// "13", or with a sub id "13_101".
std::string counterKey(AdPosition position, std::optional<int> sub = std::nullopt) {
  const std::string key = std::to_string(static_cast<int>(position));
  return sub ? key + "_" + std::to_string(*sub) : key;
}

std::string taskRestKey(AdPosition position) { return "kTaskCoolEndTime" + counterKey(position); }

void setCount(Key<Counts> key, const std::string& counter, int count) {
  // The store holds the map as one value, so a single counter is changed by reading and writing
  // all of it.
  Counts counts = getTodayValue(key);
  counts[counter] = count;
  setTodayValue(key, counts);
}

std::optional<TaskId> taskCounting(AdPosition position, std::optional<int> sub) {
  switch (position) {
    case kAdPosPlunder:
      return TaskId::kPlunderWinDoubleRw;
    case kAdPosTower:
      return TaskId::kTowerWinDoubleRw;
    case kAdPosOnline:
      return TaskId::kOnlineRw;
    case kAdPosHehua:
      return TaskId::kHehuaRw;
    case kAdPosSkill:
      return TaskId::kStartSkill;
    case kAdPosFrog:
      // Each of its videos is counted twice: for the position, and for the request.
      return sub ? std::nullopt : std::optional(TaskId::kFrogRw);
    default:
      return std::nullopt;
  }
}

}  // namespace

// Runs while the manager is still building its parts, so ads_ may only be stored here and not
// called.
AdPositions::AdPositions(AdManager& ads) : ads_(ads), coolEndTimes_(getValue(kAdCoolEndTimes)) {}

const Table<AdRow>& AdPositions::getAdConfigs() const { return gTables->ads(); }

const AdRow* AdPositions::getAdConfigById(AdPosition position) const { return getAdConfigs().find(position); }

const AdRow* AdPositions::openRow(AdPosition position, AdKind kind) const {
  const AdRow* row = getAdConfigById(position);
  if (!row) return nullptr;
  if (kind == AdKind::kVideo && row->vedio) {
    // Only a release build insists on a native ad SDK; other builds can go through the video
    // offers without one. Diamond offers skip this block and don't depend on the ad switch.
    if (runtime().kIsRelease && !gAppMiddleMgr->ad_getIsHasSdk()) return nullptr;
    if (!ads_.isAdOpen()) return nullptr;
  }
  return gMgr->getPetManager().roster().getTopPetLevel() >= row->level ? row : nullptr;
}

bool AdPositions::checkAdAllowShowByPositionId(AdPosition position, AdKind kind, bool needTriggered) const {
  const AdRow* row = openRow(position, kind);
  // The offer is back in the very second in which the cool-down ends.
  if (!row || getCoolEndTime(position) > ZyTime::GetCurrentTime()) return false;
  if (row->limit && getCompletedCountById(position) >= *row->limit) return false;
  // The online reward has a second count of its own, and reaching the limit in either one closes
  // the position.
  if (row->limit && position == kAdPosOnline && ads_.online().getShowedCount() >= *row->limit) return false;
  return !needTriggered || triggered_.contains(position);
}

std::optional<AdInfoData> AdPositions::getAdInfoData(AdPosition position, AdKind kind) const {
  const AdRow* row = openRow(position, kind);
  if (!row) return std::nullopt;
  // A position at its limit is still returned, with 0 left: a limit of 5 and 3 completed videos
  // give 2. checkAdAllowShowByPositionId() would refuse it instead.
  const int left = row->limit ? *row->limit - getCompletedCountById(position) : AdInfoData::kUnlimited;
  return AdInfoData{position, getCoolEndTime(position), left};
}

bool AdPositions::checkAndSetParams(AdPosition position, AdOption& option) const {
  const AdRow* row = getAdConfigById(position);
  if (!row) return false;
  if (option.id == AdOption::kDiamond && row->diamond && checkAdAllowShowByPositionId(position, AdKind::kDiamond)) {
    // The parameters are replaced as a whole, so no price from an earlier diamond offer stays on a
    // video button. A plain option matches neither branch and gets false.
    option.params = {position, row->dRate, row->dValue};
    return true;
  }
  const bool isVideo = option.id == AdOption::kVideo || option.id == AdOption::kSecondVideo;
  if (isVideo && row->vedio && checkAdAllowShowByPositionId(position, AdKind::kVideo)) {
    option.params = {position, row->vRate};
    return true;
  }
  return false;
}

int AdPositions::getAwardedCountById(AdPosition position, std::optional<int> sub) const {
  // A counter that was not set today reads as 0.
  return getTodayValue(kAdAwardedDict)[counterKey(position, sub)];
}

void AdPositions::addAwardedCountById(AdPosition position, std::optional<int> sub) {
  // The task is raised here and not in setAwardedCountById(), so resetting a round's counters
  // doesn't move any daily task.
  if (const auto task = taskCounting(position, sub)) ads_.tasks().taskProgressUp(*task);
  setAwardedCountById(position, sub, getAwardedCountById(position, sub) + 1);
}

void AdPositions::setAwardedCountById(AdPosition position, std::optional<int> sub, int count) {
  setCount(kAdAwardedDict, counterKey(position, sub), count);
}

int AdPositions::getCompletedCountById(AdPosition position) const {
  return getTodayValue(kCompletedDict)[counterKey(position)];
}

void AdPositions::addCompletedCountById(AdPosition position) {
  setCount(kCompletedDict, counterKey(position), getCompletedCountById(position) + 1);
}

int AdPositions::getRemainCountById(AdPosition position, std::optional<int> sub) const {
  const AdRow* row = getAdConfigById(position);
  // Uses granted rewards, unlike getAdInfoData(), which subtracts completed videos; the two can
  // differ for the same position.
  return row && row->limit ? *row->limit - getAwardedCountById(position, sub) : AdInfoData::kUnlimited;
}

int64_t AdPositions::getCoolEndTime(AdPosition position, std::optional<int> sub) const {
  const auto end = coolEndTimes_.find(counterKey(position, sub));
  return end == coolEndTimes_.end() ? 0 : end->second;
}

void AdPositions::saveCoolEndTime(AdPosition position, int64_t time, std::optional<int> sub) {
  coolEndTimes_[counterKey(position, sub)] = time;
  // Saves the whole map. The copy in memory is read from the store only at construction and is the
  // one that getCoolEndTime() consults.
  setValue(kAdCoolEndTimes, coolEndTimes_);
}

std::vector<FrogTask> AdPositions::getAdTaskDatas(AdPosition position) const {
  std::vector<FrogTask> tasks;
  if (position != kAdPosFrog) return tasks;
  for (const FrogTaskRow& row : gTables->frogTasks()) tasks.push_back({row, getAwardedCountById(position, row.id)});
  return tasks;
}

bool AdPositions::finishTask(AdPosition position, int taskId) {
  int64_t restMinutes = 0;
  bool othersDone = true;
  for (const FrogTask& task : getAdTaskDatas(position)) {
    if (task.id == taskId) {
      restMinutes = task.coolTime;
    } else if (task.awardedCount == 0) {
      // The finished task's own count isn't looked at, so the result doesn't depend on whether its
      // reward has been counted yet. With counts 1, 1, 0, finishing the third gives true; with 1,
      // 0, 0, finishing the first gives false.
      othersDone = false;
    }
  }
  // Written after every finished task, the last of a round included. An id that matches no task
  // gives 0 minutes, a rest that ends at once.
  setValue(Key<int64_t>{taskRestKey(position)}, ZyTime::GetCurrentTime() + restMinutes * kSecondsPerMinute);
  return othersDone;
}

bool AdPositions::setAdTaskComplete(AdPosition position, std::optional<int> taskId) {
  const AdRow* row = getAdConfigById(position);
  if (!row) return false;
  const auto tasks = getAdTaskDatas(position);
  // Only the frog has tasks, so for other positions the list is empty and the id doesn't hold up
  // the cool-down.
  if (taskId && !tasks.empty() && !finishTask(position, *taskId)) return false;
  if (row->coolTime.value_or(0) <= 0) return false;

  complete_.insert(position);
  // The row gives minutes and the saved end is in seconds: a coolTime of 30 ends 1800 seconds from
  // now.
  saveCoolEndTime(position, ZyTime::GetCurrentTime() + *row->coolTime * kSecondsPerMinute);
  sendMsg(EVENT_ADTASKS_COMPLETED, {position});
  // A whole round adds one completed video here, however many tasks it had, and the zeroed counts
  // open the next round. Without a task id, neither the completed count nor the task counts
  // change.
  if (taskId) {
    addCompletedCountById(position);
    for (const FrogTask& task : tasks) setAwardedCountById(position, task.id, 0);
  }
  return true;
}

bool AdPositions::isTastsComplete(AdPosition position) const {
  // Entries are never taken out of complete_; the time test is what ends the state. After a
  // restart the set is empty, so this is false even while the saved cool-down still runs.
  return complete_.contains(position) && ZyTime::GetCurrentTime() <= getCoolEndTime(position);
}

int64_t AdPositions::getTaskCoolEndTime(AdPosition position) const {
  return getValue(Key<int64_t>{taskRestKey(position)});
}

int AdPositions::getFrogUnreadNum() const {
  // This rest lies between two tasks of a round and is separate from the position's cool-down,
  // which the next check covers. The point shows only when both are over.
  const bool isRested = ZyTime::GetCurrentTime() > getTaskCoolEndTime(kAdPosFrog);
  return isRested && checkAdAllowShowByPositionId(kAdPosFrog, AdKind::kVideo) && !isTastsComplete(kAdPosFrog) ? 1 : 0;
}

int AdPositions::getGExgUnreadNum() const { return checkAdAllowShowByPositionId(kAdGoldExg1, AdKind::kVideo) ? 1 : 0; }

}  // namespace lumora
