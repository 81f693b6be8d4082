// The tasks of the task list, rows of TaskConfig.
#pragma once

namespace lumora {

enum class TaskId {
  kBuyBestEgg = 1,
  kMergePet = 2,
  kPlunderWinDoubleRw = 3,
  kTowerWinDoubleRw = 4,
  kOnlineRw = 5,
  kHehuaRw = 6,
  kStartSkill = 7,
  kFrogRw = 8,
  kPexa = 101,  ///< The cross-promotion, which has no row.
};

}  // namespace lumora
