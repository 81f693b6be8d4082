// The task list: progress that other parts of the game raise, and red diamonds for reaching the goal.
#pragma once

#include <optional>
#include <vector>

#include "app/configs/Item.h"
#include "app/configs/rows/AdRows.h"
#include "base/Event.h"

namespace lumora {

enum class TaskStatus { kOpen = 0, kReceived = 1 };

struct TaskData : TaskRow {
  int progress = 0;  ///< May pass the goal.
  TaskStatus status = TaskStatus::kOpen;

  bool complete() const { return progress >= maxProgress; }
};

struct TaskCompleted {
  TaskId taskId{};
};
/// Sent again with every further step, until the reward is taken.
inline constexpr Event<TaskCompleted> EVENT_TASK_COMPLETED{"event_task_completed"};

/// Daily progress lives in the per-day store and permanent progress in the user defaults.
class AdTasks {
 public:
  /// For the task dialog: what can be claimed first, what was received last. Received permanent tasks are left out.
  std::vector<TaskData> getTaskDatas() const;
  /// Tasks whose reward can be taken; 0 while red diamonds are off.
  int getTaskUnreadNum() const;

  void taskProgressUp(TaskId id, TaskType type = TaskType::kDaily);
  /// Marks a task that the server has paid, and gives its reward. Nothing when it has not reached its goal. A daily
  /// task claimed on an earlier day (`claimedOn`, a day number) is paid as claimed, and the new day's record stays.
  std::optional<std::vector<Item>> didRecvTaskRw(TaskId id, TaskType type, int64_t claimedOn);
};

}  // namespace lumora
