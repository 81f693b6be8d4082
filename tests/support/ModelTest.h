// A fixture with all the models and the stand-in servers, over real HTTP, on a virtual clock and without a window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/Tables.h"
#include "app/models/ModelUi.h"
#include "app/models/Models.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdNetworks.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "devserver/Account.h"
#include "devserver/StandIn.h"
#include "support/Heard.h"
#include "support/ServicesTest.h"

namespace lumora {

/// Notes the dialogs that the models ask for, and answers their questions as the test sets it.
class RecordingModelUi : public ModelUi {
 public:
  std::string getSceneName() override { return sceneName; }
  bool isHomeScene() override { return sceneName == "HomeScene"; }
  int getAlertCount() override { return alertCount; }
  bool isGuideShowing() override { return guideShowing; }
  bool checkNetword() override { return online; }
  void showDataErrorAlert() override { ++dataErrors; }
  void showDiamondNotenough(const std::string& text) override { diamondShortages.push_back(text); }
  void showAttestAlert(AttestPage page) override { attestPages.push_back(page); }
  void showSelfAdAlertLayer(const AdRequest&, const SelfAd& ad) override { selfAds.push_back(ad); }

  std::string sceneName = "HomeScene";
  int alertCount = 0;
  bool guideShowing = false;
  bool online = true;

  int dataErrors = 0;
  std::vector<std::string> diamondShortages;
  std::vector<AttestPage> attestPages;
  std::vector<SelfAd> selfAds;
};

/// Starts as a fresh installation that has not logged in. Toasts are in `host`, dialogs in `ui`. A restart ends every
/// listener, and every reference into the models.
class ModelTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  /// `replyTimeout`: the seconds of real time after which the game gives a reply up.
  explicit ModelTest(bool isRelease = true, std::optional<double> replyTimeout = {})
      : run(clock, runOptions(isRelease, replyTimeout)) {
    http.setHeldReplies([this] { return server.heldReplies(); });
    start();
  }

  ~ModelTest() override {
    EXPECT_THAT(run.errors.errors(), testing::IsEmpty());
    EXPECT_THAT(run.errors.missing(), testing::IsEmpty());
  }

  PetManager& pets() { return gMgr->getPetManager(); }
  AdManager& ads() { return gMgr->getAdManager(); }

  /// Does what the login scene does, and waits for the pulls that follow.
  void login() {
    LoginManager& manager = gMgr->getLoginManager();
    const Heard switches(EVENT_RESPONSE_SWITCH);
    const Heard downloads(EVENT_RESPONSE_DOWNLOAD);
    manager.requestAuth();
    settle();
    ASSERT_TRUE(!switches.empty() && switches.back().ok());
    ASSERT_TRUE(!switches.back().needDownload || (!downloads.empty() && downloads.back().ok()));
    manager.didLoginSuccess();
    settle();
  }

  /// Delivers every reply, and those to the requests that the replies cause. No time passes.
  void settle() { http.waitUntilIdle(); }

  /// Lets that much time pass on the clock and the timers, in frames of that length. Each reply takes one frame.
  void advance(double seconds, double frame = kFrame) {
    for (long frames = std::lround(seconds / frame); frames > 0; --frames) {
      clock.advance(frame);
      run.scheduler.update(frame);
      http.waitForReplies();
      http.poll();
    }
  }

  /// Quits in the orderly way and starts again so many seconds later, not logged in.
  void restart(double secondsAway = 0) {
    GameState::flushAll();
    kill(secondsAway);
  }

  /// The same, but pending saves are lost. Requests on their way still reach the server.
  void kill(double secondsAway = 0) {
    game_.reset();
    settle();
    clock.advance(secondsAway);
    start();
  }

  /// Starts again without any save file, as a new player: the server keeps the old account, which nothing names now.
  void reinstall() {
    game_.reset();
    std::filesystem::remove_all(run.writablePath);
    std::filesystem::create_directories(run.writablePath);
    kill();
  }

  /// Logs in as a returning player whose farm holds one pet of each of these levels, with ids from 1.
  void loginWithPets(const std::vector<int>& levels) {
    Json farm;
    for (const int level : levels) {
      const size_t id = farm["pets"].elements().size() + 1;
      farm.member("pets").push(Json::Object{{"id", id}, {"level", level}, {"property", 1}});
    }
    farm.set("player", Json::Object{{"level", std::ranges::max(levels)}});
    server.editAccount([&](devserver::Account& account) { account.upload = farm; });
    login();
  }

  /// The methods called since the last time asked.
  std::vector<std::string> takeMethods() {
    std::vector<std::string> methods;
    for (const auto& call : server.takeRequests()) methods.push_back(call.method);
    return methods;
  }

  TempDirectory directory;
  VirtualClock clock;
  devserver::StandIn server{clock, Settings::load(), {.directory = directory / "stand-in", .seed = 1}};
  Runtime run;
  GameTables tables;
  HttpService http;
  Audio audio;
  RecordingAppHost host;
  RecordingModelUi ui;

 private:
  /// What ends with the process.
  struct Game {
    LaunchState launch;
    std::optional<Services> services;
    std::optional<Models> models;
  };

  Runtime::Options runOptions(bool isRelease, std::optional<double> replyTimeout) {
    Settings settings = Settings::load();
    server.pointAt(settings);
    if (replyTimeout) settings.set("replyTimeout", *replyTimeout);
    return {.settings = settings, .writablePath = directory / "game", .seed = 1, .isRelease = isRelease};
  }

  void start() {
    game_ = std::make_unique<Game>();
    gLaunch->LaunchUserUrl = server.authUrl();
    gLaunch->LaunchLogUrl = server.logUrl();
    gLaunch->LaunchSdkAuthUrl = server.sdkAuthUrl();
    game_->services.emplace();
    gHooks->app.plug(&host, host);
    game_->models.emplace().prepareAdvertising();
  }

  std::unique_ptr<Game> game_;
};

}  // namespace lumora
