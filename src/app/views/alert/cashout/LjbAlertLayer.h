// The publishing platform's task for newcomers: reach a level in time, and get a code that its app pays coins for.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

struct LjbData;

class LjbAlertLayer : public AlertLayerBase {
 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void reloadView();
  void reloadCode(const LjbData& task, bool running);
  void copyOnClicked() const;

  /// The code is asked for once an opening.
  bool codeRequested_ = false;
};

void showLjbAlert();

}  // namespace lumora
