// The task list: each task's progress, and the button that claims its red diamonds.
#pragma once

#include "app/models/advertisement/AdTasks.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GridViewLayer;

class TaskAlertLayer : public AlertLayerBase {
 public:
  TaskAlertLayer() : AlertLayerBase(AlertId::kDailyTask) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView();
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  /// The cross-promotion is done by visiting the other game's page.
  void goOnClicked();

  std::vector<TaskData> tasks_;
  Weak<GridViewLayer> grid_;
};

Weak<TaskAlertLayer> showTaskAlert();

}  // namespace lumora
