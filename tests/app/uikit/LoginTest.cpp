#include "app/models/Managers.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"
#include "engine/action/Action.h"
#include "engine/render/ProgressBar.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

class LoginTest : public GameTest {
 protected:
  // The null checks come first because this is polled while the game is still starting, when there
  // may be no app or controller yet.
  static bool isOn(SceneId scene) { return app && app->getController() && currentController().getSceneId() == scene; }

  void reach(SceneId scene, double patience = 10) {
    driver().waitFor(
        "the scene", [scene] { return isOn(scene); }, patience);
  }

  // The fault is handed over with the start options, as setting it after start() could miss the
  // first request. The lambda copies just the two pointers, so the strings have to outlive the
  // start; literals do. On return the login may still be under way.
  drive::Driver& startFailing(const char* method, const char* how) {
    start({.prepareServer = [=](devserver::StandIn& server) { server.fail(method, how); }});
    reach(SceneId::kLoginScene);
    return driver();
  }

  // The channel is stored in a running game and takes effect through the restart. The last wait
  // accepts whichever scene comes up, because the channel decides that: 31 opens the login, 32 the
  // authorisation.
  drive::Driver& startOnChannel(int channel) {
    start({.debug = true});
    reach(SceneId::kLoginScene);
    setValue(kDebugChannelId, channel);
    driver().restart();
    driver().waitFor("a scene of the game", [] { return app && app->getController(); });
    return driver();
  }

  /// Stops in the authorisation scene before the desktop's own answer, and gives a phone's in its place.
  drive::Driver& authorizeWith(const AuthFinished& result) {
    // The order matters: the frames let the scene get going, then cancelling what gAppMiddleMgr
    // has scheduled removes the desktop's pending answer. Were it left in place, it would arrive
    // as a second result after the one sent here.
    drive::Driver& game = startOnChannel(32);
    gMgr->getAuthorizeManager();
    game.frame();
    runtime().scheduler.cancelAll(*gAppMiddleMgr);
    game.frame();
    game.server().takeRequests();
    sendMsg(EVENT_MIDDLE_AUTH_FINISHED, result);
    return game;
  }
};

// stoi() reads the leading digits and stops at the percent sign. The first quarter takes half a
// second, so after 0.4 seconds the bar should stand near 25 * 0.4 / 0.5 = 20.
TEST_F(LoginTest, TheBarFillsAndTheFarmFollows) {
  drive::Driver& game = start();
  reach(SceneId::kLoginScene);
  game.wait(0.4);
  EXPECT_LT(std::stoi(game.text("Text_progress_point")), 25);
  game.until("text=加载完成", 1);
  reach(SceneId::kHomeScene, 0.2);
  EXPECT_TRUE(gMgr->getLoginManager().getIsLogin());
}

/// The bar's timeline on the game's clock, counted from the login screen's first frame on the stage.
class BarTimelineTest : public LoginTest {
 protected:
  // Without an answer, the 60 second delay outlasts the whole timeline, so no reply can disturb
  // the crawl.
  void startLogin(bool answered) {
    answered ? start() : startFailing("auth", "delay=60");
    driver().waitFor("the login screen", [this] { return driver().shows("barProgress"); });
  }

  /// Frame by frame: the clock's seconds since 1970 are too coarse to take differences of.
  double percentAt(double seconds) {
    // Runs forward only: a time that has already passed returns the present value, so callers ask
    // in ascending order. The slack keeps rounding in the summed frame lengths from costing one
    // frame too many.
    for (; elapsed_ < seconds - kTimeSlack; elapsed_ += Engine::kFrameSeconds) driver().frame();
    return driver().node<ProgressBar>("barProgress").percent();
  }

 private:
  // Counts the frames driven by percentAt(); a test that moves the clock by other means would
  // leave this behind.
  double elapsed_ = 0;
};

TEST_F(BarTimelineTest, WithoutRepliesTheBarCrawlsFromAQuarterToNinetyInTenSeconds) {
  startLogin(false);
  // A straight line from 25 at 0.5 seconds to 90 at 10 seconds; at 5.5 seconds it gives 25 + 65 *
  // 5 / 9.5, about 59.2.
  const auto crawl = [](double seconds) { return 25 + (90 - 25) * (seconds - 0.5) / (10 - 0.5); };
  // The sample at 0.1 seconds lies on the first quarter's own line, 25 * 0.1 / 0.5 = 5, and the
  // one at 11 seconds shows that the bar stops at 90.
  const std::pair<double, double> timeline[] = {{0.1, 5},          {0.5, 25}, {0.6, crawl(0.6)}, {5.5, crawl(5.5)},
                                                {9.9, crawl(9.9)}, {10, 90},  {11, 90}};
  for (const auto& [seconds, percent] : timeline) EXPECT_NEAR(percentAt(seconds), percent, 1e-6) << "at " << seconds;
  EXPECT_EQ(driver().text("Text_progress_point"), "90%");
}

// After the first quarter the bar needs 0.6 seconds for the rest: at 0.8 seconds it stands at 25 +
// 75 * 0.3 / 0.6 = 62.5. A full bar still belongs to the login scene; the farm comes with the next
// step of the clock.
TEST_F(BarTimelineTest, AQuickLoginFillsTheBarAfterTheFirstQuarterAndEntersTheFarm) {
  startLogin(true);
  EXPECT_DOUBLE_EQ(percentAt(0.5), 25);
  EXPECT_EQ(driver().text("Text_progress_point"), "25%");
  EXPECT_NEAR(percentAt(0.8), 62.5, 1e-6);
  EXPECT_DOUBLE_EQ(percentAt(1.1), 100);
  EXPECT_FALSE(isOn(SceneId::kHomeScene));
  percentAt(1.11);
  EXPECT_TRUE(isOn(SceneId::kHomeScene));
}

class FailedLoginTest : public LoginTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The 11 seconds cover the slowest case, a delayed reply that fails at the ten second time-out.
// Neither the back key nor a tap beside the dialog may dismiss it, or btnRight would be gone.
// Nothing lifts the fault before the button's new attempt, so the test relies on the fault not
// hitting that one too.
TEST_P(FailedLoginTest, TheDialogsButtonIsTheOnlyWayOn) {
  drive::Driver& game = startFailing(GetParam().first, GetParam().second);
  game.until("text=网络出现了一点小故障，请检查网络连接是否正常。", 11);
  game.back();
  game.tap(Vec2(10, 10));
  EXPECT_FALSE(game.shows("btnClose"));
  game.tap("btnRight");
  reach(SceneId::kHomeScene, 2);
}

// The index keeps the names apart, as in auth0 and auth1; GoogleTest wants unique names without
// signs such as the one in "delay=60".
INSTANTIATE_TEST_SUITE_P(, FailedLoginTest,
                         testing::Values(std::pair("auth", "refuse"), std::pair("auth", "delay=60"),
                                         std::pair("switch", "garbage"), std::pair("switch", "500")),
                         [](const auto& info) { return info.param.first + std::to_string(info.index); });

// The dialog has to appear between 9.8 and 10.3 seconds. The reply comes at about 12 and leads to
// the farm without a tap on the dialog.
TEST_F(LoginTest, AReplyAfterTheTimeOutStillEntersTheFarm) {
  drive::Driver& game = startFailing("switch", "delay=12");
  game.wait(9.8);
  EXPECT_FALSE(game.shows("NormalAlertLayer"));
  game.until("NormalAlertLayer", 0.5);
  EXPECT_EQ(game.text("Text_progress_point"), "90%");
  reach(SceneId::kHomeScene, 3);
}

// Here the server does answer, with a refusal, so the bar stays at its first quarter and the same
// button ends the game instead of trying again.
TEST_F(LoginTest, ARefusedDeviceCanOnlyLeave) {
  drive::Driver& game = startFailing("auth", "102");
  game.until("text=游戏内部数据发生了异常，无法登陆", 1);
  EXPECT_EQ(game.text("Text_progress_point"), "25%");
  game.tap("btnRight");
  EXPECT_TRUE(game.hasQuit());
}

TEST_F(LoginTest, MoreThanFiveMinutesAwayMeansANewLoginAlsoDuringAFade) {
  drive::Driver& game = start();
  reach(SceneId::kHomeScene);
  // The refusal shows that a scene change is still running, which is the state in which the long
  // absence has to force a login.
  EXPECT_FALSE(app->enterScene(SceneId::kLoginScene, 0));
  game.away(302);
  reach(SceneId::kLoginScene, 1);

  reach(SceneId::kHomeScene);
  // Gives the fade into the farm time to end. The 299 seconds then test the near side of the
  // limit, as 302 did the far side.
  game.wait(1);
  game.away(299);
  game.wait(0.2);
  EXPECT_TRUE(isOn(SceneId::kHomeScene));
}

// The dialog must be there as soon as sendMsg() returns, with no frame in between. The bar must
// also stop: if it went on crawling, two seconds would add about 65 * 2 / 9.5 = 13.7 points.
TEST_F(LoginTest, AChangeOfNetworkFailsALoginThatIsUnderWay) {
  drive::Driver& game = startFailing("auth", "delay=60");
  game.wait(2);
  sendMsg(EVENT_NETWORK_STATUS_CHANGE);
  EXPECT_NE(alertRoot().getAlertLayerWithId(AlertId::kNetworkError), nullptr);
  const std::string progress = game.text("Text_progress_point");
  game.wait(2);
  EXPECT_EQ(game.text("Text_progress_point"), progress);
}

TEST_F(LoginTest, WhatWaitsToBeSavedIsWrittenBeforeTheGamePauses) {
  drive::Driver& game = start();
  reach(SceneId::kHomeScene);
  // Lets earlier saves reach the disk first; written later, they would count as growth over the
  // baseline.
  game.wait(3);
  const auto savedBytes = [&] {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.dataDirectory())) {
      if (entry.path().extension() == ".data") bytes += entry.file_size();
    }
    return bytes;
  };
  const uintmax_t before = savedBytes();
  setValue(kNickname, std::string(5000, 'n'));
  // No frame follows, so the value has to be written within this call. The 4000 leaves some room
  // below the 5000 characters stored.
  game.engine().setInBackground(true);
  EXPECT_GT(savedBytes(), before + 4000);
}

class ChannelTest : public LoginTest, public testing::WithParamInterface<std::pair<int, SceneId>> {};

TEST_P(ChannelTest, OnlyTheSecondEditionIsAuthorisedFirst) {
  startOnChannel(GetParam().first);
  EXPECT_TRUE(isOn(GetParam().second));
  reach(SceneId::kHomeScene);
}

// The channels sit on both sides of each edge: 32 and 35 start with the authorisation, 31 and 36
// go straight to the login.
INSTANTIATE_TEST_SUITE_P(, ChannelTest,
                         testing::Values(std::pair(31, SceneId::kLoginScene), std::pair(32, SceneId::kAuthorizeScene),
                                         std::pair(35, SceneId::kAuthorizeScene), std::pair(36, SceneId::kLoginScene)),
                         [](const auto& info) { return std::to_string(info.param.first); });

// The label is read right after the message, before a frame could carry the game on to the farm.
TEST_F(LoginTest, ATicketIsVerifiedBeforeTheLogin) {
  drive::Driver& game = authorizeWith({kNativeSuccess, {.loginType = kSdkLoginType, .ticket = "t", .platform = "1"}});
  EXPECT_TRUE(isOn(SceneId::kAuthorizeScene));
  EXPECT_EQ(game.text("labTips"), "授权验签中……");
  reach(SceneId::kHomeScene);
  EXPECT_EQ(getValue(kLoginType), kSdkLoginType);
}

// The five seconds show that a failure is not retried by itself. The second failure is sent as the
// server's reply to the ticket check, so the label changes from the authorisation's wording to the
// check's.
TEST_F(LoginTest, AFailedAuthorisationWaitsForARetry) {
  drive::Driver& game = authorizeWith({.code = 401});
  game.wait(5);
  EXPECT_EQ(game.text("labTips"), "授权失败(401)");

  sendMsg(EVENT_RESPONSE_SDK_AUTH_LOGIN, {.code = 300});
  EXPECT_EQ(game.text("labTips"), "授权验签失败(300)");
  EXPECT_TRUE(game.shows("btn_call"));
  game.tap("btn_relogin");
  reach(SceneId::kHomeScene);
}

}  // namespace
}  // namespace lumora
