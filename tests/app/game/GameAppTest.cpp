/*
 * Plays the whole game from a farm already reached and checks what lasts across scenes, restarts
 * and time in the background: error reports, play time, the time the farm was left, the
 * announcement of a new day and the unused game socket. The fixture starts the game and reaches
 * the farm before each test body runs. Tests then move the game's own clock, so hours pass without
 * waiting, and read the result from the global managers.
 */
#include "app/configs/Events.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/st/STManager.h"
#include "app/network/socket/SocketClient.h"
#include "app/network/socket/request/SocketRequests.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"
#include "base/TcpSocket.h"
#include "devserver/socket/SocketServer.h"
#include "support/GameTest.h"
#include "support/Heard.h"

namespace lumora {

// Outside any anonymous namespace: only functions that the program exports have names on the stack.
[[gnu::noinline]] void failOnPurpose() {
  runtime().errors.report("on purpose");
  asm volatile("");  // Not a tail call: this frame stays on the stack.
}

namespace {

class GameAppTest : public GameTest {
 protected:
  // `game` is a reference to the driver that start() gives, and is bound before reachFarm() uses
  // it.
  GameAppTest() : game(start()) { reachFarm(); }

  void reachFarm() {
    game.until("HomeScene");
    game.wait(1);
  }
  // Stops at the login scene and not at the farm, so that stored values can be read before a new
  // visit changes them. `app` is tested first because it may be null while the game is coming up.
  void restart(double secondsLater = 0) {
    game.restart(secondsLater);
    game.waitFor("the login scene", [] { return app && app->getController(); });
  }

  static int64_t playTime() { return gTodayMgr->read("kPlayTotalTime").integer().value_or(0); }
  static int64_t farmLeftAt() { return gMgr->getPetManager().save().getValueForKey(petkey::kExitHomeTime); }

  drive::Driver& game;
};

TEST_F(GameAppTest, TheErrorHookTellsTheCallsThatLedToTheFailureInnermostFirst) {
  Heard<DebugMessage> shown(EVENT_ON_DEBUG);
  failOnPurpose();
  // Cleared before the first ASSERT, which would leave the test early on failure.
  game.clearErrors();
  ASSERT_EQ(shown.size(), 1U);
  const std::string& text = shown[0].msg;
  EXPECT_TRUE(text.starts_with("error: on purpose\nlumora::failOnPurpose()\n")) << text;
  // The frames of the reporting code itself are left out, so the list begins with the function
  // that failed.
  EXPECT_EQ(text.find("debugTrace"), std::string::npos) << text;
  EXPECT_EQ(text.find("ErrorLog::report"), std::string::npos) << text;

  const std::string& reported = gZySTMgr->queue().getAllEvent().back().label;
  EXPECT_TRUE(reported.starts_with("HomeScene;on purpose")) << reported;
  EXPECT_NE(reported.find("failOnPurpose"), std::string::npos) << reported;
}

TEST_F(GameAppTest, PlayTimeIsStoredOnEveryWayOutAndLeavesTheBackgroundOut) {
  game.wait(10);
  game.away(100);
  gAppMiddleMgr->app_exit();
  restart();
  const int64_t firstRun = playTime();
  // The 10 s waited and about 3 s of reaching the farm; with the 100 s away it would be 113.
  EXPECT_NEAR(firstRun, 13, 2);

  game.wait(10);
  // This time app_exit() is not called first: a restart alone has to store the time too.
  restart();
  EXPECT_NEAR(playTime(), firstRun + 10, 1);
}

TEST_F(GameAppTest, TimeInTheBackgroundAndOnTheLoginScreenStaysTimeAway) {
  const int64_t left = ZyTime::GetCurrentTime();
  game.engine().setInBackground(true);
  // The clock jumps with the game in the background, so the farm counts as left when the
  // background began and not 1000 s later.
  game.clock().advance(1000);
  restart();
  EXPECT_LT(playTime(), 10);
  EXPECT_EQ(farmLeftAt(), left);

  game.away(5);
  EXPECT_EQ(farmLeftAt(), left);
}

TEST_F(GameAppTest, ANewLoginDuringTheFadeToTheFarmStillForgetsTheVisit) {
  ASSERT_TRUE(app->enterScene(SceneId::kHomeScene));
  // The absence falls into the change of scene just begun, and is long enough that a login follows
  // instead of the farm.
  game.away(302);
  game.until("LoginScene", 1);
  EXPECT_FALSE(gMgr->getPetManager().production().getEnterHomeTime());
}

TEST_F(GameAppTest, ANewDayIsAnnouncedOnceByTheNextScene) {
  const Heard newDays(EVENT_CHANGE_DAY);
  // Ten seconds past midnight. Staying in the same scene announces nothing; the first visit in the
  // loop does, and the second must not repeat it.
  game.clock().advance(ZyTime::getTodayRemainTime() + 10);
  game.wait(1);
  EXPECT_EQ(newDays.size(), 0u);
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(app->enterScene(SceneId::kHomeScene));
    reachFarm();
    EXPECT_EQ(newDays.size(), 1u);
  }
}

TEST_F(GameAppTest, TheGameNeverOpensTheGameServersSocket) {
  const auto request = std::make_shared<RequestConnectEntry>(Json::Object{{"uid", 1}});
  const SendResult sent = gSocketClient->sendGameServer(request);
  EXPECT_FALSE(sent);
  EXPECT_EQ(sent.message, "网络未连接无法请求");
  // The count is compared with its earlier value, as it belongs to the class and not to this game.
  const uint64_t tries = TcpSocket::connectTries();
  EXPECT_EQ(game.execute("monkey 300")["ok"].boolean(), true);
  EXPECT_EQ(TcpSocket::connectTries(), tries) << "a connection was tried, to whatever host";
  EXPECT_FALSE(gSocketClient->isConnected());
  EXPECT_EQ(game.server().socket().connectionCount(), 0u);
  EXPECT_TRUE(game.server().socket().takeCalls().empty());
}

}  // namespace
}  // namespace lumora
