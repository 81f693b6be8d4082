// The screen that is shown while the player is logged in.
#pragma once

#include <optional>

#include "app/uikit/root/SceneRootLayer.h"
#include "app/views/login/LoadingBackgroundMediator.h"

namespace lumora {

class LoginSceneRootLayer : public SceneRootLayer {
 public:
  void setProgressValueTo(double fraction, double seconds) { background_->setProgress(fraction * 100, seconds); }
  void stopProgress() { background_->stopProgress(); }

 protected:
  void init() override;

 private:
  std::optional<LoadingBackgroundMediator> background_;
};

}  // namespace lumora
