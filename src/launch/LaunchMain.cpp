/*
 * Drives a start as a chain of scenes while the channel document is fetched alongside. start()
 * shows the logo, whose callbacks call requestVersion() and proceed(); the answer reaches
 * responseVersion(), which either takes over servers and offers or books a timed retry. Scenes
 * move on through their callbacks: proceed() looks at the store update, updateSceneDidShow() at
 * the hot update, and startApp() hands over to the game. Both strands meet in versionStatus_,
 * which stays empty until a good answer and till then sends proceed() to the transition scene, and
 * in status_, whose END voids late answers.
 */
#include "launch/LaunchMain.h"

#include "base/Files.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "launch/LaunchManager.h"
#include "launch/SplashAd.h"
#include "launch/configs/LaunchStringConfig.h"
#include "launch/models/regeng/RegengFallback.h"
#include "launch/scenes/LogoScene.h"
#include "launch/scenes/RegengScene.h"
#include "launch/scenes/TransitionScene.h"
#include "launch/scenes/UpdateScene.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {
namespace {

constexpr double kRetryDelay = 2;
// Used for the two update scenes; the logo and the transition scene are put up without it.
constexpr double kSceneFade = 0.2;

VersionStatus offered(bool storeUpdate, bool hotUpdate) {
  if (storeUpdate) return hotUpdate ? VersionStatus::ALL : VersionStatus::UPDATE;
  return hotUpdate ? VersionStatus::REGENG : VersionStatus::NONE;
}

// The very first activation goes without a splash ad: kFirstActivate reads true until false is
// stored here, so it must be read before it is written.
void activate() {
  gLaunchMgr->getSTManager().stClientActivate();
  auto& store = gLaunchMgr->getUserDefaultManager();
  const bool isFirst = store.getValueForKey(kFirstActivate);
  store.setValueForKey(kFirstActivate, false);
  if (!isFirst && store.getValueForKey(kLuanchSplashOpen)) showSplashAd();
}

}  // namespace

void LaunchMain::start() {
  gLaunchMgr->getAppMiddleManager().report_brel_info("load_start", "");
  auto& store = gLaunchMgr->getUserDefaultManager();
  // The first start takes the clock's seconds as its number; the write below keeps it, so that
  // later starts read the same one.
  gLaunch->LaunchDeviceNo = store.getValueForKey(kLaunchDeviceNo, runtime().clock.seconds());
  store.setValueForKey(kLaunchDeviceNo, *gLaunch->LaunchDeviceNo);

  status_ = LaunchStatus::SHOWLOGO;
  gEngine->stage().replaceScene(create<LogoScene>([this] { requestVersion(); }, [this] { proceed(); }));
}

void LaunchMain::requestVersion() {
  retry_.cancel();
  gLaunchMgr->getUpdateManager().setUpdateCheckType(CheckUpdateType::AUTO);
  // The verdicts of a good answer stand until the next good one, or a retry could slip past a forced update.
  if (!versionStatus_) {
    gLaunchMgr->getUpdateManager().setCheckStatus(CheckUpdateResult::WAIT_UPDATE);
    gLaunchMgr->getRegengManager().setCheckStatus(CheckRegengResult::WAIT_UPDATE);
  }
  const std::string url = fmt::format("{}/channel/{}.json", gLaunch->LaunchParamHttpUrl(),
                                      gLaunchMgr->getAppMiddleManager().device_getChannelId());
  gEngine->http().get(*this, url, [this](const HttpResponse& response) {
    responseVersion(isGoodStatus(response.status) ? ChannelDocument::parse(response.body) : std::nullopt);
  });
}

void LaunchMain::responseVersion(const std::optional<ChannelDocument>& document) {
  // An answer that comes after the hand-over is dropped, so it cannot change the servers under the
  // running game.
  if (status_ == LaunchStatus::END) return;
  // A document without a login server counts as a failed answer. Once a good one has come, a
  // failure books no retry and leaves its servers and verdicts standing.
  if (document && chooseServers(*document)) {
    didGetData(*document);
  } else if (!versionStatus_) {
    didFail();
  }
  sendLaunchMsg(EVENT_RESPONSE_VERSION);
}

bool LaunchMain::chooseServers(const ChannelDocument& document) {
  const auto login = getRandomWithWeightMap(document.loginList);
  if (!login) return false;
  gLaunch->LaunchUserUrl = *login;
  gLaunch->LaunchLogUrl = getRandomWithWeightMap(document.dtlogUrl).value_or("");
  gLaunch->LaunchSdkAuthUrl = getRandomWithWeightMap(document.sdkLoginList).value_or("");
  return true;
}

void LaunchMain::didGetData(const ChannelDocument& document) {
  retry_.cancel();
  gLaunch->LaunchSDKConfigs = document.sdks;
  gLaunch->LaunchQrGameConfigs = document.qrgames;
  // showSplashAd() reads LaunchSDKConfigs, so the rows must be stored before this call.
  activate();

  UpdateManager& update = gLaunchMgr->getUpdateManager();
  RegengLaunchManager& regeng = gLaunchMgr->getRegengManager();
  // So that a document without an offer takes back that of an earlier one.
  update.setCheckStatus(CheckUpdateResult::WAIT_UPDATE);
  update.didGetData(kAnswerGood, document.upd);
  regeng.didGetData(&document);

  versionStatus_ = offered(update.hasUpdate(), regeng.hasRegeng());
  // The file holds the enumerator's number, 2 for REGENG, so reordering VersionStatus would change
  // what it says.
  writeFileAtomic(runtime().writablePath / "OldVersionStatus.txt", std::to_string(static_cast<int>(*versionStatus_)));
  // With a store update on offer too, the status is ALL and nothing starts here;
  // updateSceneDidShow() can start the hot update later.
  if (versionStatus_ == VersionStatus::REGENG) regeng.start();
}

void LaunchMain::didFail() {
  gLaunchMgr->getUpdateManager().didGetData(kAnswerFailed, std::nullopt);
  gLaunchMgr->getRegengManager().didGetData(nullptr);
  // At most one retry is booked at a time. requestVersion() cancels it on entry, so the next
  // failure can book a new one.
  if (!retry_.pending()) retry_ = runtime().scheduler.after(*this, kRetryDelay, [this] { requestVersion(); });
}

void LaunchMain::showTransitionScene() {
  status_ = LaunchStatus::SHOWTRANSITION;
  gEngine->stage().replaceScene(
      create<TransitionScene>([this](TransitionResult result) { transitionSceneDidShow(result); }));
}

void LaunchMain::transitionSceneDidShow(TransitionResult result) {
  retry_.cancel();
  if (result == TransitionResult::kQuit) gEngine->quit();
  if (result == TransitionResult::kRetry) requestVersion();
  if (result == TransitionResult::kFinished) proceed();
}

void LaunchMain::proceed() {
  if (!versionStatus_) return showTransitionScene();
  if (!gLaunchMgr->getUpdateManager().isNeedShowUpdateAtLaunch()) return updateSceneDidShow();
  status_ = LaunchStatus::SHOWUPDATE;
  gEngine->stage().replaceScene(create<UpdateScene>([this] { updateSceneDidShow(); }), kSceneFade);
}

void LaunchMain::updateSceneDidShow() {
  RegengLaunchManager& regeng = gLaunchMgr->getRegengManager();
  // The transition scene bridges this wait; its kFinished leads through proceed() back to this
  // check.
  if (regeng.isWaitDownloadFlist()) {
    regeng.start();
    return showTransitionScene();
  }
  if (!regeng.isNeedShowRegeng()) return startApp();
  status_ = LaunchStatus::SHOWREGENG;
  gEngine->stage().replaceScene(create<RegengScene>([this] { startApp(); }), kSceneFade);
}

void LaunchMain::startApp() {
  // END is set before handOver_() runs, so a second call, even one from within the hand-over,
  // returns here.
  if (std::exchange(status_, LaunchStatus::END) == LaunchStatus::END) return;
  retry_.cancel();
  gLaunchMgr->getRegengManager().setBackDownLoad(true);
  gLaunchMgr->getAppMiddleManager().report_brel_info("load_finish", "");
  handOver_();
  if (RegengFallback(runtime().writablePath).takeNotice(gLaunch->kResVersion)) {
    gLaunch->launchToApp->showToast(StrRegengSetAside);
  }
}

}  // namespace lumora::launch
