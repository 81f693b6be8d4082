// The mailbox: plunder reports, which lead to a revenge, and mails, which open.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GridViewLayer;

class MailAlertLayer : public AlertLayerBase {
 public:
  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void reloadView();
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  void cellOnClicked(int64_t mailId);

  /// Ids, because every pull replaces the records.
  std::vector<int64_t> mailIds_;
  Weak<GridViewLayer> grid_;
};

Weak<MailAlertLayer> showMailAlert();

}  // namespace lumora
