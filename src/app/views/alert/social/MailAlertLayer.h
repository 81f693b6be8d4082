// The mailbox: plunder reports, which lead to a revenge, and mails, which open.
#pragma once

#include <vector>

#include "app/models/pet/social/Mailbox.h"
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
  void cellOnClicked(const MailData& mail);

  /// As they were listed: each row carries its own mail, even where two share an id.
  std::vector<MailData> mails_;
  Weak<GridViewLayer> grid_;
};

Weak<MailAlertLayer> showMailAlert();

}  // namespace lumora
