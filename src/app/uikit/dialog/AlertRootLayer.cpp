#include "app/uikit/dialog/AlertRootLayer.h"

#include <fmt/format.h>

#include "app/configs/Events.h"
#include "app/configs/rows/MessageRows.h"
#include "app/models/Managers.h"
#include "app/models/alert/AlertManager.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TextHelpers.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"
#include "engine/scene/Stage.h"

namespace lumora {
namespace {

constexpr int kTopZ = 100;
/// How long a dialog that a touch has opened hears no touch, so that the second tap of a quick double tap does not
/// press what the first has opened.
constexpr double kTouchHoldSeconds = 0.3;

/// Stands where a dialog that a touch has closed stood, holding touches back as the dialog would, so that the second
/// tap of a quick double tap on its close button presses nothing that lay beneath it. It goes once the hold has ended.
class ClosedAlertStandIn : public LayerBase {
 protected:
  void init() override {
    runtime().scheduler.everyFrame(*this, [this](double) {
      if (!Stage::current().input().holdsTouchesOn(*this)) removeFromParent();
    });
  }
};

/// Holds touches back from a dialog that comes or goes by a touch.
void holdTouchesOn(const Node& dialog) {
  Input& input = Stage::current().input();
  if (input.isDispatchingTouch()) input.holdTouches(dialog, kTouchHoldSeconds);
}

}  // namespace

void AlertRootLayer::push(std::unique_ptr<AlertLayerBase> dialog) {
  if (dialog->getHiding() || controller_.getDidShowWebView()) return discardNode(std::move(dialog));

  const Weak<AlertLayerBase> pushed = alerts_.emplace_back(dialog.get());
  pushed->setTarget(&controller_);
  pushed->setAlertTarget({this, *this});
  addChild(std::move(dialog), isTopId(pushed->getId()) ? kTopZ : 0);
  // A drag under the dialog ends there: what it would have dropped on is covered now.
  holdTouchesOn(*pushed);
  Stage::current().input().cancelTouchUnder(*pushed);
  sendMsg(EVENT_UI_DID_PUSH_ALERT, {pushed});
}

void AlertRootLayer::didCloseAlertLayer(AlertLayerBase& alert) {
  if (Stage::current().input().isDispatchingTouch() && alert.parent() == this)
    holdTouchesOn(*addChild(create<ClosedAlertStandIn>(), alert.zOrder()));
  if (std::erase(alerts_, &alert) > 0 && alerts_.empty()) sendMsg(EVENT_UI_CLOSE_ALL_ALERT);
}

void AlertRootLayer::popAllAlertLayer(bool includeTopIds, bool onlyBackClosable) {
  const auto open = alerts_;
  for (auto alert = open.rbegin(); alert != open.rend(); ++alert) {
    if (!*alert || (*alert)->getHiding() || (isTopId((*alert)->getId()) && !includeTopIds)) continue;
    if (!onlyBackClosable || (*alert)->getEnableBackKeyToClose()) (*alert)->close();
  }
}

AlertLayerBase* AlertRootLayer::getAlertLayerWithId(AlertId id) const {
  for (auto alert = alerts_.rbegin(); alert != alerts_.rend(); ++alert) {
    if (*alert && (*alert)->getId() == id) return alert->get();
  }
  return nullptr;
}

void AlertRootLayer::removeAlertLayerWithId(AlertId id) {
  if (AlertLayerBase* alert = getAlertLayerWithId(id)) alert->close();
}

bool AlertRootLayer::backKeyOnClicked() {
  if (alerts_.empty()) return false;
  alerts_.back()->backKeyOnClicked();
  return true;
}

Weak<NormalAlertLayer> AlertRootLayer::addAlertLayer(const AlertRow& config) {
  return pushAlertLayer(create<NormalAlertLayer>(config));
}

Weak<NormalAlertLayer> AlertRootLayer::addAlertLayerWithConfig(AlertId id, const std::optional<Placeholders>& values) {
  const AlertRow* row = gMgr->getAlertManager().getAlertData(id, values);
  return row ? addAlertLayer(*row) : nullptr;
}

void AlertRootLayer::showExit() {
  if (!gMgr->getAuthorizeManager().showExit()) addAlertLayerWithConfig(AlertId::kExit1);
}

void AlertRootLayer::showDataErrorAlert() {
  if (getAlertLayerWithId(AlertId::kDataError)) return;
  addAlertLayer({.id = AlertId::kDataError,
                 .name = "数据错误",
                 .msg = "游戏出现异常，请退出游戏并重启",
                 .rightBtnIcon = "btn_word_qd.png"});
}

Weak<NormalAlertLayer> AlertRootLayer::showSaveFailed(const std::string& message) {
  if (getAlertLayerWithId(AlertId::kSaveFailed)) return nullptr;
  return addAlertLayer({.id = AlertId::kSaveFailed,
                        .name = "存档失败",
                        .msg = message,
                        .enableBack = true,
                        .rightBtnIcon = "btn_word_qd.png"});
}

void AlertRootLayer::showNetworkError(const std::string& reason) {
  if (!app->getController()->getNeedShowNetworkError() || controller_.getDidShowWebView() ||
      getAlertLayerWithId(AlertId::kNetworkError)) {
    return;
  }
  popAllAlertLayer();
  controller_.getGuideRootLayer().removeGuideLayer();

  // A table that has lost the row is reported by the look-up; the player still hears of the network and gets a way on.
  const AlertRow* row = gMgr->getAlertManager().getAlertData(AlertId::kNetworkError);
  AlertRow config = row ? *row
                        : AlertRow{.id = AlertId::kNetworkError,
                                   .msg = "网络出现了一点小故障，请检查网络连接是否正常。",
                                   .rightBtnIcon = "btn_word_qd.png"};
  // The farm can be played without the server; from anywhere else the only way on is a new login.
  config.needCloseBtn = config.enableBack = config.enableOutside = controller_.getSceneId() == SceneId::kHomeScene;
  if (const std::string& reason = gMgr->getLoginManager().legacy().getNetworkErrorMsg(); !reason.empty())
    config.msg = withoutRichTags(reason);
  addAlertLayer(config);
  gZySTMgr->stLENetworkError(reason);
  logOut();
}

void AlertRootLayer::showLoginAgain() {
  const AlertId id = gParamsManager->getBoolValueWithVersionCode(kConfigSingleOpen) ? AlertId::kLoginAgain
                                                                                    : AlertId::kLoginAgainNoSingle;
  if (!app->getController()->getNeedShowNetworkError() || getAlertLayerWithId(id)) return;
  popAllAlertLayer();
  addAlertLayerWithConfig(id);
  logOut();
}

void AlertRootLayer::logOut() {
  controller_.getLoadingRootLayer().hideLoading();
  gMgr->getLoginManager().closeConnect();
}

void AlertRootLayer::showSaveInfo() { addAlertLayerWithConfig(AlertId::kSaveProfile); }

void AlertRootLayer::showCallService() {
  const std::string appVersion = gAppMiddleMgr->device_getVersion();
  const std::string resVersion = fmt::to_string(gAppMiddleMgr->getResVersion());
  const auto pid = gUserDefaultMgr->findValue(kPid);
  addAlertLayerWithConfig(AlertId::kCallService,
                          Placeholders{{"pid", pid ? std::to_string(*pid) : "未登录"},
                                       {"versionName", fmt::format("版本号: {}    资源号: {}", appVersion, resVersion)},
                                       {"appVersion", appVersion},
                                       {"resVersion", resVersion},
                                       {"serviceCall", gParamsManager->getNormalValue(kConfigServiceCall)}});
}

}  // namespace lumora
