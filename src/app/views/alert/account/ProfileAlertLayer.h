// The player's card: id, nickname, level, the terms of the offline income and the real-name state.
#pragma once

#include "app/views/alert/account/ChangeNameAlertLayer.h"

namespace lumora {

class ProfileAlertLayer : public AlertLayerBase {
 public:
  explicit ProfileAlertLayer(NameListener didChangeName) : didChangeName_(std::move(didChangeName)) {}

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initIncomeRows();
  void reloadView();
  void changeOnClicked();
  void ChangNameAlertCommitDidClicked(const std::string& name);
  void handleChangeName(int code);

  NameListener didChangeName_;
  Weak<Label> labName_;
};

Weak<ProfileAlertLayer> showProfileAlert(NameListener didChangeName = {});

}  // namespace lumora
