// Drives the login, behind a progress bar that follows a fixed timeline and doubles as the time-out.
#pragma once

#include "app/uikit/controller/ControllerBase.h"

namespace lumora {

class LoginSceneRootLayer;

class LoginController : public ControllerBase {
 public:
  LoginController() : ControllerBase(SceneId::kLoginScene) {}

  bool isNeedAgreePrivacyPolicy() const;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  std::unique_ptr<SceneRootLayer> createSceneRootLayer() override;
  void initEventListener() override;

 private:
  enum class Status { kWaiting, kSucceeded, kFailed };

  void endFirstPhase();
  void record(Status status);
  void act();
  void didLoginFailed();
  void didLoginSuccessful();

  Weak<LoginSceneRootLayer> screen_;
  Status loginStatus_ = Status::kWaiting;
  bool firstPhaseOver_ = false;
  bool refuseLogin_ = false;
  double startTime_ = 0;
};

}  // namespace lumora
