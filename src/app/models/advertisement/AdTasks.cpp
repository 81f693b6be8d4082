/*
 * Keeps the progress of the reward tasks and settles their claims. One-time tasks are recorded in
 * the user defaults and the others in the today store, both under the same key. taskProgressUp()
 * raises a record and announces a task that can be claimed; didRecvTaskRw() marks it as received
 * and returns the reward, which the caller has to grant. getTaskDatas() joins the records with the
 * table for display and for the unread count.
 */
#include "app/models/advertisement/AdTasks.h"

#include <algorithm>
#include <tuple>

#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/Reward.h"
#include "app/models/pet/farm/Roster.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

/// The top pet level from which progress counts.
constexpr int kFirstTaskLevel = 3;

struct TaskRecord {
  TaskId id{};
  int progress = 0;
  TaskStatus status = TaskStatus::kOpen;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("progress", self.progress);
    field("status", self.status);
  }
};

constexpr Key<std::vector<TaskRecord>> kTaskDatas{"kTaskDatas"};

KeyValueStore& storeOf(TaskType type) {
  if (type == TaskType::kOnce) return *gUserDefaultMgr;
  return *gTodayMgr;
}

std::optional<TaskRecord> findRecord(TaskId id, TaskType type) {
  for (const TaskRecord& record : storeOf(type).getValueForKey(kTaskDatas)) {
    if (record.id == id) return record;
  }
  return std::nullopt;
}

/// The daily record wins over a permanent one.
TaskRecord recordOf(TaskId id) {
  if (const auto daily = findRecord(id, TaskType::kDaily)) return *daily;
  // Without any record the task counts as open with no progress; nothing is stored until progress
  // is made.
  return findRecord(id, TaskType::kOnce).value_or(TaskRecord{id});
}

void saveRecord(const TaskRecord& record, TaskType type) {
  auto records = storeOf(type).getValueForKey(kTaskDatas);
  if (const auto old = std::ranges::find(records, record.id, &TaskRecord::id); old != records.end()) {
    *old = record;
  } else {
    records.push_back(record);
  }
  storeOf(type).setValueForKey(kTaskDatas, records);
}

}  // namespace

std::vector<TaskData> AdTasks::getTaskDatas() const {
  std::vector<TaskData> tasks;
  for (const TaskRow& row : gTables->tasks()) {
    const TaskRecord record = recordOf(row.id);
    // A one-time task leaves the list once it is claimed, while a claimed daily task stays in it.
    if (row.type == TaskType::kOnce && record.status == TaskStatus::kReceived) continue;
    tasks.push_back({row, record.progress, record.status});
  }
  std::ranges::sort(tasks, {}, [](const TaskData& task) {
    // Within one status, complete tasks come first, because false sorts before true; then the
    // higher type value, then the lower id.
    return std::tuple(task.status, !task.complete(), -static_cast<int>(task.type), task.id);
  });
  return tasks;
}

int AdTasks::getTaskUnreadNum() const {
  if (!gParamsManager->isRdOpen()) return 0;
  const auto isClaimable = [](const TaskData& task) { return task.status == TaskStatus::kOpen && task.complete(); };
  return static_cast<int>(std::ranges::count_if(getTaskDatas(), isClaimable));
}

void AdTasks::taskProgressUp(TaskId id, TaskType type) {
  const TaskRow* row = gTables->tasks().find(id);
  if (!row || gMgr->getPetManager().roster().getTopPetLevel() < kFirstTaskLevel) return;
  TaskRecord record = recordOf(id);
  ++record.progress;
  saveRecord(record, type);
  // Progress isn't capped, so the event repeats with every further step until the reward is
  // received: with a maximum of 3, the steps to 3, 4 and 5 each send it.
  if (record.progress >= row->maxProgress && record.status == TaskStatus::kOpen) sendMsg(EVENT_TASK_COMPLETED, {id});
}

std::optional<std::vector<Item>> AdTasks::didRecvTaskRw(TaskId id, TaskType type, int64_t claimedOn) {
  const TaskRow* row = gTables->tasks().find(id);
  if (!row) return std::nullopt;
  // A claim made on another day still earns its reward but must not mark today's record, which
  // belongs to a new round of the same task.
  if (type == TaskType::kDaily && claimedOn != ZyTime::GetToday()) return Items{redDiamonds(row->rdReward)};
  // Looks only in the store of the given type, so that the record marked below is saved back to
  // where it was found.
  auto record = findRecord(id, type);
  if (!record || record->progress < row->maxProgress) return std::nullopt;
  record->status = TaskStatus::kReceived;
  saveRecord(*record, type);
  return Items{redDiamonds(row->rdReward)};
}

}  // namespace lumora
