/*
 * Runs the channel login as a chain of messages. startAttempt asks the platform layer to
 * authorize, handleNativeResult takes the answer, and an SDK login goes on through
 * handleVerification to enterLoginScene, while the other login type goes there directly. Both
 * steps share the tip line and the two buttons, and the retry button begins the chain again.
 */
#include "app/scenes/AuthorizeScene.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr int kChannelAccountType = 1;
/// After so many seconds the buttons appear, whatever the attempt's state.
constexpr double kPatience = 3;
constexpr const char* kAuthorizingTip = "登录授权中……";

}  // namespace

AuthorizeScene::AuthorizeScene() : SceneBase([] { return create<ControllerBase>(SceneId::kAuthorizeScene); }, "") {
  setName("AuthorizeScene");
}

void AuthorizeScene::init() {
  SceneBase::init();
  getController().setNeedShowNetworkError(false);

  const Node& layout = *addChild(getCcsViewByName("ccs/app/authorize/scene_authorize"), -1);
  background_.emplace(view(layout, "layer_loading_bg"));
  background_->hideSpine();
  background_->setTips(kAuthorizingTip);
  retryButton_ = setClickHandler(layout, "btn_relogin", [this] { startAttempt(); });
  callButton_ = setClickHandler(layout, "btn_call", [] { gAppMiddleMgr->device_callService(0, ""); });
}

void AuthorizeScene::onEnterTransitionFinish() {
  SceneBase::onEnterTransitionFinish();
  // Other scenes go on at once on the relayed result. Here that would log in before the ticket has been verified.
  unregMsg(this, EVENT_AUTH_FINISHED);
  regMsg(
      this, [this](const AuthFinished& result) { handleNativeResult(result); }, EVENT_MIDDLE_AUTH_FINISHED);
  regMsg(
      this, [this](const Answer<>& answer) { handleVerification(answer.code); }, EVENT_RESPONSE_SDK_AUTH_LOGIN);
  // Both listeners stand before the attempt starts, so that an answer that comes at once is not
  // missed.
  startAttempt();
}

void AuthorizeScene::startAttempt() {
  // Ends the timer of the attempt before. If that one failed after 1 second and retry was pressed
  // at 2, its timer would otherwise show the buttons at 3, only 1 second into the new attempt.
  stopAllActions();
  retryButton_->setVisible(false);
  background_->setTips(kAuthorizingTip);
  performWithDelay([this] { showButtons(); }, kPatience);
  gAppMiddleMgr->app_authorizeLoginWithType(kChannelAccountType);
}

void AuthorizeScene::handleNativeResult(const AuthFinished& result) {
  if (result.code != kNativeSuccess) {
    showButtons();
    return background_->setTips(fmt::format("授权失败({})", result.code));
  }
  // An answer slower than kPatience finds the buttons already out; retry goes away again, the help
  // button stays.
  retryButton_->setVisible(false);
  if (result.data.loginType == kSdkLoginType) {
    background_->setTips("授权验签中……");
    gMgr->getLoginManager().requestSdkAuthLogin(result.data);
  } else {
    // Stored before the switch, because enterScene builds the next scene before it returns.
    setValue(kLoginType, kDeviceLoginType);
    enterLoginScene();
  }
}

void AuthorizeScene::handleVerification(int code) {
  if (code != NetCode::OK) {
    showButtons();
    return background_->setTips(fmt::format("授权验签失败({})", code));
  }
  background_->setTips("授权成功");
  enterLoginScene();
}

void AuthorizeScene::showButtons() {
  retryButton_->setVisible(true);
  callButton_->setVisible(true);
}

// A switch that is refused, in this scene's first frame, does not count.
void AuthorizeScene::enterLoginScene() {
  // Once a switch has been accepted, a further success, such as a late answer to an earlier
  // attempt, does not ask for another.
  if (!didEnterLogin_) didEnterLogin_ = app->enterScene(SceneId::kLoginScene, 0);
}

void AuthorizeScene::showAuthorizeLoading() {
  getController().getLoadingRootLayer().showLoading(
      {.delayShowTime = 0.2, .needBlock = true, .text = "授权登录中......", .delayTime = kPatience});
}

}  // namespace lumora
