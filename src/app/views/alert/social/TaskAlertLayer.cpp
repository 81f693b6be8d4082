/*
 * Lists the tasks in a one-column grid and lets the player claim rewards or visit a promoted page.
 * reloadView copies the tasks from the model and has the grid build its rows through
 * gridCellAtIndex. A claim goes out as a request, and the event for its answer reloads the list; a
 * visit records progress and reloads at once.
 */
#include "app/views/alert/social/TaskAlertLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "app/views/public/GridViewLayer.h"
#include "base/Runtime.h"
#include "common/NativeSide.h"
#include "engine/Engine.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr GridViewLayer::Layout kRows{.column = 1,
                                      .cellSize = {590, 136},
                                      .cellPaddingSize = {0, 4},
                                      .viewPadding = {.top = 5, .bottom = 5},
                                      .autoEnableScroll = true,
                                      .onceUpdateCellCount = 10};

void showTask(const Node& row, const TaskData& task) {
  view<Sprite>(row, "imgIcon").setImage(fmt::format("#home_task_{:02}.png", static_cast<int>(task.id)));
  convertToRichLabel(view<Label>(row, "labDesc"))->setString(task.desc);
  view<Label>(row, "labRw").setText(getRmbStr(static_cast<double>(task.rdReward)));

  // Progress beyond the goal is shown as the goal: 7 of 5 reads 5/5.
  const int progress = std::min(task.progress, task.maxProgress);
  view<Label>(row, "labProgress").setText(fmt::format("{}/{}", progress, task.maxProgress));
  // complete() is asked first, so a finished task gets a full bar without the division; 3 of 4
  // gives 75.
  view<ProgressBar>(row, "barProgress").setPercent(task.complete() ? 100 : 100.0 * progress / task.maxProgress);

  const bool received = task.status == TaskStatus::kReceived;
  // Of imgYlq, btnGo and btnGet one is visible at a time: the first once the reward is received,
  // btnGo for an unfinished kPexa task, btnGet otherwise.
  const bool leadsAway = !received && !task.complete() && task.id == TaskId::kPexa;
  view(row, "imgYlq").setVisible(received);
  view(row, "btnGo").setVisible(leadsAway);
  auto& collect = view<Button>(row, "btnGet");
  collect.setVisible(!received && !leadsAway);
  collect.setEnabled(!received && task.complete());
}

void getOnClicked(Button& button, const TaskData& task) {
  if (!task.complete()) return showToast("任务尚未完成，请继续努力 :)");
  // Once the request is accepted the button is disabled, so that a second tap does not claim again
  // while the answer is on its way.
  if (gMgr->getPetManager().rewards().requestRecvTaskRw(task.id, task.type)) button.setEnabled(false);
}

}  // namespace

void TaskAlertLayer::init() {
  setLayout("ccs/app/alert/layer_task_alert");
  setCloseButton();
  Node& panel = view(*this, "pnlScroll");
  grid_ = panel.add<GridViewLayer>(panel.contentSize(), kRows, [this](size_t index) { return gridCellAtIndex(index); });
  reloadView();
}

void TaskAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this] { reloadView(); }, EVENT_RESPONSE_RECV_TASK_RW);
}

void TaskAlertLayer::reloadView() {
  // The tasks are replaced before the grid is told their number, since its cells index into
  // tasks_.
  tasks_ = gMgr->getAdManager().tasks().getTaskDatas();
  grid_->setCellNumber(tasks_.size());
  grid_->reloadView();
}

std::unique_ptr<Node> TaskAlertLayer::gridCellAtIndex(size_t index) {
  const TaskData& task = tasks_[index];
  auto row = getCcsViewByName("ccs/app/alert/node_task_cell");
  row->setName(fmt::format("task{}", static_cast<int>(task.id)));
  showTask(*row, task);
  auto& collect = view<Button>(*row, "btnGet");
  // The task is captured by value because reloadView replaces tasks_, which would leave a
  // reference into it dangling.
  setClickHandler(collect, [&collect, task] { getOnClicked(collect, task); });
  setClickHandler(*row, "btnGo", [this] { goOnClicked(); });
  return row;
}

void TaskAlertLayer::goOnClicked() {
  // The progress is recorded and shown before the player is sent to the page.
  gMgr->getAdManager().tasks().taskProgressUp(TaskId::kPexa, TaskType::kOnce);
  reloadView();
  const bool isAndroid = currentPlatform() == Platform::kAndroid;
  gEngine->openAddress(runtime().settings.text(isAndroid ? "promotedGameWebPage" : "promotedGameStorePage"));
}

Weak<TaskAlertLayer> showTaskAlert() { return showAlert<TaskAlertLayer>(); }

}  // namespace lumora
