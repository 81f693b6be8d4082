/*
 * Ties the running game to the engine, the launcher and the error log, and moves it from scene to
 * scene. The constructor plugs in the hooks, then run() enters the first scene. Scene changes pass
 * through switchScene(), whose lock refuses a second change during a fade; relogin() alone
 * remembers such a refusal and is tried again. The background and foreground handlers share
 * outTime_ and enterTime_, from which play time, the farm's leaving time and the need for a new
 * login are worked out.
 */
#include "app/GameApp.h"

#include "app/configs/Events.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/login/Edition.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/st/STManager.h"
#include "app/scenes/Scenes.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/Utils.h"
#include "app/views/Views.h"
#include "app/views/advertisement/ADTestAlertLayer.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/guide/GuideRootLayer.h"
#include "app/views/test/TestMenu.h"
#include "base/Install.h"
#include "base/Runtime.h"
#include "base/StackTrace.h"
#include "engine/Engine.h"

namespace lumora {
namespace {

/// After more than this many seconds in the background the player logs in again.
constexpr int64_t kMaxAwaySeconds = 300;
constexpr double kForegroundEventDelay = 0.1;

constexpr Key<int64_t> kPlayTotalTime{"kPlayTotalTime"};

// These go through gMgr at each call and keep no reference, so they work only while the managers
// are there.
PetManager& pets() { return gMgr->getPetManager(); }
AdManager& ads() { return gMgr->getAdManager(); }
LoginManager& login() { return gMgr->getLoginManager(); }

// The channel id settles the edition, which picks both the first scene in run() and the name given
// by gAppName().
bool runsSecondEdition() { return isSecondEdition(gAppMiddleMgr->device_getChannelId()); }

/// Until it has, the stored time of leaving is that of the last visit, whose offline income is still due.
bool hasEnteredFarm() { return pets().production().getEnterHomeTime().has_value(); }

/// Icons are also found by their bare names, in a hot update first.
void addIconPaths() {
  // Each addFront() goes ahead of the earlier ones, so the hot update's folder must be added last
  // to be searched first. With packaged folders A and B the order becomes update, B, A.
  SearchPaths& files = runtime().files;
  for (const std::filesystem::path& directory : packagedResourceDirectories()) files.addFront(directory / "image/icon");
  files.addFront(gLaunch->kRegengPath() + "res/image/icon");
}

}  // namespace

GameApp::GameApp() {
  addIconPaths();
  registerViews(viewRegistry());
  gHooks->app.plug(this, *this);
  gLaunch->launchToApp.plug(this, *this);
  runtime().errors.setHook([this](const std::string& message) { debugTrace(message); });
  gEngine->onLifecycle(*this, [this](Lifecycle event) {
    if (event == Lifecycle::kEnterBackground) onEnterBackground();
    if (event == Lifecycle::kEnterForeground) onEnterForeground();
  });
}

// The error hook captures this, so it is cleared before anything else goes. retire() is called in
// the body because the members are destroyed before the Owner base.
GameApp::~GameApp() {
  runtime().errors.setHook({});
  retire();
}

// Until enterTime_ is set at the end, updatePlayTime() has no open interval and books nothing.
void GameApp::run() {
  models_.prepareAdvertising();
  enterScene(runsSecondEdition() ? SceneId::kAuthorizeScene : SceneId::kLoginScene, 0);
  ads().video().preloadVideo();
  enterTime_ = ZyTime::GetCurrentTime();
}

// Gives false, and keeps no note of the request, while an earlier change holds the lock. With a
// fade of 0.5 seconds, a call 0.3 seconds after the first is refused.
bool GameApp::switchScene(SceneId scene, const std::any& params, double fadeSeconds) {
  if (std::exchange(sceneLocked_, true)) return false;
  // Booked before the scene is built, so the lock opens again even if createScene() throws.
  runtime().scheduler.after(*this, fadeSeconds, [this] { releaseSceneLock(); });

  std::unique_ptr<SceneBase> next = createScene(scene, params);
  // The history is written first because next is null once it has been moved to the stage.
  next->getController().history().didShowScene(scene);
  gEngine->stage().replaceScene(std::move(next), fadeSeconds);
  return true;
}

// The lock must be open before the waiting relogin() runs, as that needs a scene change of its
// own. If it is refused once more, it sets reloginWaiting_ again.
void GameApp::releaseSceneLock() {
  sceneLocked_ = false;
  // The lock opens just before the fade ends. The incoming scene must have started its timers before they are stopped.
  if (std::exchange(reloginWaiting_, false)) runtime().scheduler.after(*this, 0, [this] { relogin(); });
}

// A controller set by setController() wins over that of the running scene. Null means that there
// is neither, which callers must check before they open a dialog.
ControllerBase* GameApp::getController() const {
  if (controller_) return controller_.get();
  auto* scene = dynamic_cast<SceneBase*>(gEngine->stage().runningScene());
  return scene ? &scene->getController() : nullptr;
}

// The outgoing controller hears of its successor while controller_ still points to it. Setting the
// same one again tells nobody.
void GameApp::setController(ControllerBase& controller) {
  if (controller_ && controller_ != &controller) controller_->setWillEnterController(controller);
  controller_ = &controller;
}

std::unique_ptr<GuideHostLayer> GameApp::createGuideRootLayer() { return create<GuideRootLayer>(); }

std::unique_ptr<Node> GameApp::createDebugRootLayer() {
  if (runtime().kIsRelease) return nullptr;
  auto root = create<TestRootLayer>();
  root->setName("TestRootLayer");
  return root;
}

std::optional<SceneId> GameApp::sceneIdNamed(std::string_view name) const { return sceneNamed(name); }

void GameApp::showGainAward(const std::vector<Item>& items) { showGainAwardAlert(items); }

std::string_view GameApp::gAppName() const { return runsSecondEdition() ? "kivo" : "lumora"; }

// Until isSwitchSuccess() holds, the short circuit keeps ZyTime::CheckIsSameDay() from being
// called at all.
void GameApp::checkIsSameDay() {
  if (!login().isSwitchSuccess() || ZyTime::CheckIsSameDay()) return;
  sendMsg(EVENT_CHANGE_DAY);
  if (!runtime().kIsRelease) addToastById(ToastId::kDayChanged);
}

// With enterTime_ at 1000, the clock at 1060 and 300 seconds booked, the total becomes 360 and the
// interval restarts at 1060. A second call in the same second adds nothing. If the clock has gone
// back, the interval stays open and unbooked.
int64_t GameApp::updatePlayTime() {
  const int64_t now = ZyTime::GetCurrentTime();
  if (enterTime_ && *enterTime_ < now) {
    setTodayValue(kPlayTotalTime, getTodayValue(kPlayTotalTime) + now - *enterTime_);
    enterTime_ = now;
  }
  return getTodayValue(kPlayTotalTime);
}

void GameApp::exit() {
  updatePlayTime();
  utils::exit();
}

// Game's destructor calls this after the engine has shut down and before the last
// GameState::flushAll(), so what is booked here is in place for that flush.
void GameApp::finish() {
  if (gEngine->isPaused()) {
    // Closed while in the background: that time was not played, and the farm has just marked its end as the leaving.
    markFarmLeft();
  } else {
    updatePlayTime();
  }
}

// Writes outTime_, not the current time, so a call from finish() long after the game went away
// still records the true moment of leaving.
void GameApp::markFarmLeft() {
  if (outTime_ && hasEnteredFarm()) pets().save().setValueForKey(petkey::kExitHomeTime, *outTime_);
}

void GameApp::onEnterBackground() {
  gAudioMgr->stopBackgroundMusic();
  // Must be set before markFarmLeft() reads it.
  outTime_ = ZyTime::GetCurrentTime();
  updatePlayTime();
  markFarmLeft();
  sendMsg(EVENT_PAUSE_TABLE_SEAT);
  // The save timers are about to stand still, and a process in the background may be killed without warning.
  GameState::flushAll();
  // Comes last, after the flush. finish() later takes a paused engine as the sign that the game
  // was closed in the background.
  gEngine->pause();
}

void GameApp::onEnterForeground() {
  // Read before resume(), which would wipe out the answer needed at the end.
  const bool wasPaused = gEngine->isPaused();
  gEngine->resume();
  const auto* scene = dynamic_cast<SceneBase*>(gEngine->stage().runningScene());
  if (scene && !ads().video().isPlaying()) gAudioMgr->playBackgroundMusic(scene->getMusicName());

  // A new interval starts here, so the time away is not booked as play.
  enterTime_ = ZyTime::GetCurrentTime();
  // After 300 seconds away the player stays logged in, after 301 not. The early return also skips
  // the heartbeat and the foreground event.
  if (outTime_ && *enterTime_ - *outTime_ > kMaxAwaySeconds) return relogin();
  if (outTime_) login().requestHeartBeat(hasEnteredFarm() ? outTime_ : std::nullopt);
  outTime_.reset();
  if (wasPaused) runtime().scheduler.after(*this, kForegroundEventDelay, [] { sendMsg(APP_ENTER_FOREGROUND_EVENT); });
}

void GameApp::relogin() {
  login().setIsLogin(false);
  ads().online().stopOnlineSchedule();
  // Makes hasEnteredFarm() false, so another trip to the background before the farm is entered
  // again leaves the stored leaving time alone.
  pets().production().setEnterHomeTime(std::nullopt);
  pets().skyDrop().stopLandEggHandle();
  pets().production().stopOnlineScoreSchedule();
  pets().production().setOfflineChecked(false);
  reloginWaiting_ = !enterScene(SceneId::kLoginScene, 0);
}

// Each service is looked for first: the hook also serves while the game is being built or torn down.
std::string GameApp::debugTrace(const std::string& message) {
  // The names are matched as text, so renaming either function means changing its string here too.
  static constexpr std::string_view kHookItself[] = {"lumora::GameApp::debugTrace", "lumora::ErrorLog::report"};
  const std::string report = message + "\n" + joinStackTrace(stackTrace(kHookItself));
  std::string text = "error: " + report;
  printInfo("{}", text);
  printError(text);
  // The server gets the report without the "error: " prefix that the log and the debug event
  // carry.
  if (gZySTMgr) gZySTMgr->stLEClientError(report);
  if (MsgManager::currentOrNull()) sendMsg(EVENT_ON_DEBUG, {text});
  return text;
}

void GameApp::addToastFor(const std::string& text, double seconds) { lumora::showToast(text, seconds); }

void GameApp::addToastById(ToastId id) { lumora::showToast(id); }

void GameApp::showAdAlertLayer(const AdRequest& request) {
  // Without lumora:: the name would find this very method, and the call would recurse without end.
  if (getController()) lumora::showAdAlertLayer(request);
}

void GameApp::endMainLoop() { gEngine->quit(); }

}  // namespace lumora
