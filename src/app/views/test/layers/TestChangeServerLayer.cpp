#include "app/views/test/layers/TestChangeServerLayer.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/network/HttpClient.h"
#include "app/network/NetCode.h"
#include "app/network/Services.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/UserDefaultManager.h"
#include "common/GameState.h"
#include "common/LaunchState.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr int kLayoutZ = 100;
constexpr double kSaveDelay = 0.1;

void saveSoon() { gUserDefaultMgr->delaySave(kSaveDelay); }

constexpr std::string_view kUploadingText = "正在上传农场……";
constexpr std::string_view kUploadFailedText = "上传农场失败, ";
constexpr std::string_view kLoginUnderWayText = "正在登录，请稍后再注册新号";

}  // namespace

void TestChangeServerLayer::init() {
  TestLayerBase::init();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_server"), kLayoutZ);
  for (size_t index = 0; index < btnSrvs_.size(); ++index) {
    const std::string name = fmt::format("btnSrv{}", index + 1);
    btnSrvs_[index] = &view(*layout, name);
    setClickHandler(*layout, name, [this, index] { onClickChangeSrv(index + 1); });
  }
  setClickHandler(*layout, "btnReg", [this] { onClickReg(); });
  setClickHandler(*layout, "btnExit", [this] { onClickExit(); });
  imgIndicate_ = &view(*layout, "imgIndicate");
  labSrvInfo_ = &view<Label>(*layout, "labSrvInfo");
  labUrlInfo_ = &view<Label>(*layout, "labUrlInfo");
  labUuid_ = &view<Label>(*layout, "labUuid");
  showServerInfo();
}

void TestChangeServerLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  regMsg(
      this,
      [this](const Answer<>& answer) {
        if (answer.code == NetCode::OK) return showServerInfo();
        labSrvInfo_->setText(fmt::format("切换服务器失败, code = {}", answer.code));
      },
      EVENT_RESPONSE_AUTH);
  regMsg(
      this, [this](const Answer<>& answer) { didUpload(answer); }, EVENT_RESPONSE_UPLOAD);
}

void TestChangeServerLayer::moveIndicator(size_t index) {
  if (index < 1 || index > btnSrvs_.size()) return;
  imgIndicate_->setPositionX(btnSrvs_[index - 1]->position().x);
}

void TestChangeServerLayer::showServerInfo() {
  for (size_t index = 1; index <= srvConfigs_.size(); ++index) {
    const ServerRow& row = srvConfigs_[index - 1];
    if (gLaunch->LaunchSrvPath != row.path) continue;
    moveIndicator(index);
    labSrvInfo_->setText(fmt::format("当前服务器：{}", row.name));
  }
  labUrlInfo_->setText(fmt::format("参数服：{}\r\n登录服：{}\r\n游戏服：{}", gLaunch->LaunchParamHttpUrl(),
                                   gLaunch->LaunchUserUrl, gHttpClient->PlayerUrl));
  labUuid_->setText(getValue(kUuid));
}

void TestChangeServerLayer::onClickChangeSrv(size_t index) {
  if (index < 1 || index > srvConfigs_.size() || afterUpload_) return;
  // The switch forgets the session, and a fresh account asked for before the restart clears the farm: so the farm goes
  // to the account of this run's server first, while it still can.
  whenFarmSent([this, index] { switchServer(index); });
}

void TestChangeServerLayer::switchServer(size_t index) {
  const ServerRow& row = srvConfigs_[index - 1];
  moveIndicator(index);
  // A login under way would store this run's ids over the other server's, and clear the farm for them.
  gMgr->getLoginManager().giveUpLogin();
  const bool isDev = row.path == kDevelopmentServer;
  const std::string uuid = getValue(isDev ? kDevUuid : kPdenvUuid);
  const int64_t pid = getValue(isDev ? kDevPid : kPdenvPid);
  // Both stores are on the disk before the press is over, the user store first: a start after a kill in between runs
  // on the old server, and takes back its own account from the other's ids. The other way round it would log in on the
  // new server with the old one's account.
  setValue(kUuid, uuid);
  setValue(kPid, pid);
  GameState::flushAll();
  gLaunch->appToLaunch->setValueForKey(kLuanchUuid, uuid);
  gLaunch->appToLaunch->setValueForKey(kLuanchUid, pid);
  gLaunch->appToLaunch->setValueForKey(kLaunchSrvPath, row.path);
  GameState::flushAll();
  gLaunch->LaunchSrvPath = row.path;
  gHttpClient->setSession(Json());

  labUuid_->setText(uuid);
  if (uuid.empty()) {
    // The first start there makes a new account, and its farm on this device goes to it.
    labSrvInfo_->setText(fmt::format("已切到{}，但本机没有{}的账号", row.name, row.name));
    labUrlInfo_->setText(fmt::format("重启后为{}注册新号，本机{}的农场留给新号\n模拟器-刷新即重启，手机-退出游戏重启",
                                     row.name, row.name));
    return;
  }
  labSrvInfo_->setText(fmt::format("成功切入{}", row.name));
  labUrlInfo_->setText("服务器已切换，请立即重启游戏！\n模拟器-刷新即重启，手机-退出游戏重启");
}

void TestChangeServerLayer::onClickReg() {
  if (afterUpload_) return;
  // Its farm's changes reach the account only at the end of the login, and a new account on its way is not asked for
  // twice.
  if (gHttpClient->isLoginUnderWay()) return labSrvInfo_->setText(std::string(kLoginUnderWayText));
  // The new account's login clears the farm, and the home screen, which sends it on leaving, finds nobody logged in by
  // then: so the farm goes to its own account first, while the session still names it. After a switch of server the
  // session is gone; the switch has sent the farm.
  whenFarmSent([this] { giveUpAccount(); });
}

void TestChangeServerLayer::whenFarmSent(std::function<void()> then) {
  LoginManager& login = gMgr->getLoginManager();
  FarmSync& sync = gMgr->getPetManager().sync();
  if (!login.getIsLogin() || login.awaitsRestart() || !sync.saveChanges()) return then();
  if (const SendResult sent = sync.requestUpload(); !sent) return showUploadFailed(sent.message);
  afterUpload_ = std::move(then);
  labSrvInfo_->setText(std::string(kUploadingText));
}

void TestChangeServerLayer::didUpload(const Answer<>& answer) {
  const std::function<void()> then = std::exchange(afterUpload_, nullptr);
  if (!then) return;
  if (answer.ok()) return then();
  showUploadFailed(fmt::format("code = {}", answer.code));
}

void TestChangeServerLayer::showUploadFailed(std::string_view reason) {
  // The account stays: without the server's copy its farm would be lost to the new one.
  labSrvInfo_->setText(fmt::format("{}{}", kUploadFailedText, reason));
}

void TestChangeServerLayer::giveUpAccount() {
  gMgr->getLoginManager().giveUpLogin();
  gUserDefaultMgr->write(kUuid.name, Json());
  gUserDefaultMgr->write(kPid.name, Json());
  gLaunch->appToLaunch->setValueForKey(kLuanchUuid, "");
  gLaunch->appToLaunch->setValueForKey(kLuanchUid, 0);
  gHttpClient->setSession(Json());
  saveSoon();
  gMgr->getLoginManager().askForNewAccount();
  // The login scene authorises as it starts; a second authorisation of its own here would race it for a new account.
  app->enterScene(SceneId::kLoginScene, 0);
}

void TestChangeServerLayer::onClickExit() { gAppMiddleMgr->app_exit(); }

}  // namespace lumora
