// The second edition's first screen: the channel's own login, whose ticket is verified before the game's login begins.
#pragma once

#include <optional>

#include "app/uikit/controller/SceneBase.h"
#include "app/views/login/LoadingBackgroundMediator.h"

namespace lumora {

struct AuthFinished;

/// Nothing is retried by itself: a failure leaves its code in the tip line, above a retry and a help button.
class AuthorizeScene : public SceneBase {
 public:
  AuthorizeScene();

  void showAuthorizeLoading();

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void startAttempt();
  void handleNativeResult(const AuthFinished& result);
  void handleVerification(int code);
  void showButtons();
  void enterLoginScene();

  std::optional<LoadingBackgroundMediator> background_;
  Weak<Node> retryButton_;
  Weak<Node> callButton_;
  bool didEnterLogin_ = false;
};

}  // namespace lumora
