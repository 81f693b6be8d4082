/*
 * Runs the launcher from the logo to the hand-over to the game, on a clock that the tests move,
 * and checks what it settles on the way: server addresses, the resource version, splash
 * advertisements, parameters and logs. The tests set the channel document or make the local server
 * fail, start the launcher and advance time. Settings and data files last between the starts of
 * one test, so what a later start remembers can be checked as well.
 */
#include <fmt/format.h>

#include "base/Files.h"
#include "engine/action/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "launch/LauncherTest.h"
#include "launch/views/public/SceneBackgroundMediator.h"

namespace lumora::launch {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using LaunchTest = LauncherTest;

TEST_F(LaunchTest, GoesFromTheLogoStraightToTheGame) {
  start();
  advance(0.9);
  EXPECT_EQ(status(), LaunchStatus::SHOWLOGO);
  EXPECT_THAT(gEngine->audio().played(), ElementsAre("back_music/orvek.mp3"));
  // 1.2 seconds in all: the logo ends between the two checks.
  advance(0.3);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(gLaunch->LaunchUserUrl, server.authUrl());
  EXPECT_EQ(gLaunch->LaunchSdkAuthUrl, server.sdkAuthUrl());
  EXPECT_EQ(readFile(data / "OldVersionStatus.txt"), "0");
}

TEST_F(LaunchTest, ReportsEveryStartWithTheTimeOfTheFirst) {
  launch();
  const auto deviceNo = gLaunch->LaunchDeviceNo;
  gLaunch->appToLaunch->setValueForKey(kLuanchStnumber, 99'999'999);
  advance(60);
  launch();
  EXPECT_EQ(gLaunch->LaunchDeviceNo, deviceNo);
  // The first field marks the first start, 1 and then 0. The second is the time of this start, 62
  // seconds later, and the fourth stays that of the first.
  EXPECT_THAT(server.takeLogEvents(), ElementsAre(StartsWith("2027-01-15 16:00:00;1;100;2027-01-15 16:00:00;WiFi;"),
                                                  StartsWith("2027-01-15 16:01:02;0;100;2027-01-15 16:00:00;WiFi;")));
}

// The bundled version is 126101, so an equal one is not newer. A space before the number and a
// line break after it are accepted, but the app version must match exactly.
TEST_F(LaunchTest, TheGateKeepsOnlyANewerUpdateOfThisVersion) {
  const std::pair<const char*, int64_t> cases[] = {{"1.26,126102", 126102}, {"1.26, 126103\n", 126103},
                                                   {"1.26,126101", 0},      {"1.27,126102", 0},
                                                   {"1.26 ,126102", 0},     {"1.26,", 0},
                                                   {"1.26,soon", 0},        {"", 0}};
  for (const auto& [versionFile, kept] : cases) {
    writeFileAtomic(data / "regeng/RegengInfo.txt", versionFile);
    writeFileAtomic(data / "regeng/res/a.txt", "new");
    start();
    EXPECT_EQ(gLaunch->kResVersion, kept ? kept : 126101) << versionFile;
    // The files of a refused update must be out of reach too, not just its number.
    EXPECT_EQ(runtime().files.exists("a.txt"), kept != 0) << versionFile;
  }
}

TEST_F(LaunchTest, OnIosAHotUpdatesFilesFor64BitsComeFirst) {
  writeFileAtomic(data / "regeng/RegengInfo.txt", "1.26,126102");
  writeFileAtomic(data / "regeng/res/a.txt", "any");
  writeFileAtomic(data / "regeng/res/64bit/a.txt", "wide");
  start();
  EXPECT_EQ(runtime().files.read("a.txt"), "any");
  // Only the platform changes, so the same installed files now give the 64-bit one.
  phone.emplace(Platform::kIos);
  start();
  EXPECT_EQ(runtime().files.read("a.txt"), "wide");
}

TEST_F(LaunchTest, TriesEveryTwoSecondsUntilTheServerIsBack) {
  // A refused connection, a 304 and an unreadable body all count as failures.
  for (const char* how : {"refuse", "304", "garbage"}) server.fail("channel", how);
  start();
  advance(6);
  EXPECT_EQ(status(), LaunchStatus::SHOWTRANSITION);
  EXPECT_EQ(textOf("Text_version"), "版本号:t.1.26.1 资源号:126101");
  advance(1);
  EXPECT_EQ(handOvers, 1);
  advance(10);
  // Three failures and one good answer. Nothing is asked again after the hand-over.
  EXPECT_EQ(fetches("997.json"), 4);
}

TEST_F(LaunchTest, AfterTenSecondsThePlayerDecides) {
  setDocument(R"({"loginList": [{"url": "a", "wt": 1}, {"url": "a"}], "sdks": [{"id": 1}]})");
  start();
  advance(11.5);
  ASSERT_TRUE(shown("pnlNetConform"));
  // The document is refused whole: its SDK row is not kept either.
  EXPECT_TRUE(gLaunch->LaunchLogUrl.empty() && gLaunch->LaunchSDKConfigs.empty());
  fetches("");
  // No tries are made while the question is open. The tap below makes one at once.
  advance(5);
  EXPECT_EQ(fetches(""), 0);

  tap("btnRight");
  EXPECT_FALSE(shown("pnlNetConform"));
  EXPECT_EQ(fetches(""), 1);
  advance(10);
  tap("btnLeft");
  EXPECT_TRUE(gEngine->isQuitting());
  EXPECT_EQ(handOvers, 0);
}

// Every frame of the sheet must be there: a missing one fails the run.
TEST_F(LaunchTest, TheLoadingHandTapsThroughTenFrames) {
  launch();
  Sprite& hand = *gEngine->stage().runningScene()->add<Sprite>();
  hand.runAction(SceneBackgroundMediator::newHandAnim().playOn(hand));
  advance(0.2);
  // The second frame shows at 0.2 seconds and the tenth by 1.6, after which the animation ends and
  // does not repeat.
  EXPECT_EQ(hand.source(), "#anim_loading_hand_02.png");
  advance(1.4);
  EXPECT_EQ(hand.source(), "#anim_loading_hand_10.png");
  EXPECT_FALSE(hand.hasActions());
}

TEST_F(LaunchTest, AnAnswerAfterTheHandOverChangesNothing) {
  setDocument(R"({"loginList": [{"url": "late", "wt": 1}]})");
  // The first request is answered only after 15 seconds, the retry at once.
  server.fail("channel", "delay=15");
  start();
  advance(11.5);
  setDocument("{}");
  tap("btnRight");
  // 21.5 seconds in, the held answer has arrived. Its address "late" must not replace the one
  // handed over.
  advance(10);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(gLaunch->LaunchUserUrl, server.authUrl());
}

TEST_F(LaunchTest, ServersArePickedByWeight) {
  setDocument(R"({"loginList": [{"url": "a", "wt": 1}, {"url": "b", "wt": 3}, {"url": "c", "wt": 0}]})");
  std::map<std::string, int> picks;
  for (int run = 0; run < 24; ++run) {
    start();
    advance(0.1);
    ++picks[gLaunch->LaunchUserUrl];
  }
  EXPECT_GT(picks["a"], 0);
  EXPECT_GT(picks["b"], picks["a"]);
  // "a" and "b" are already in the map, so a third entry would mean that "c", of weight 0, had
  // been picked.
  EXPECT_EQ(picks.size(), 2u);
}

// The clock starts on a Friday, day 5. The first of six starts shows nothing. The next four share
// "twice" and "once" by their limits of 2 and 1. Row 3 needs an SDK that the phone does not name,
// and row 5 has a limit of 0.
TEST_F(LaunchTest, SplashRowsTakeTurnsFromTheSecondStartOn) {
  phone.emplace(Platform::kIos).answers = {{"ad_getSurportSdkIds", "1,2"}};
  setDocument(R"({"sdks": [
    {"id": 1, "sdkId": 1, "splashAdId": "once", "splashLimit": 1, "day": [5]},
    {"id": 2, "sdkId": 2, "splashAdId": "twice", "splashLimit": 2},
    {"id": 3, "sdkId": 3, "splashAdId": "unsupported"},
    {"id": 4, "sdkId": 1, "splashAdId": "later", "day": [3, 7]},
    {"id": 5, "sdkId": 1, "splashAdId": "never", "splashLimit": 0}]})");
  for (int run = 0; run < 6; ++run) {
    // Two days on it is Sunday, day 7: "once" drops out and "later" comes in.
    if (run == 5) clock.advance(2 * 86'400);
    start();
    gLaunch->appToLaunch->setValueForKey(kLuanchSplashOpen, true);
    advance(0.5);
  }
  std::vector<Json> played;
  for (const auto& call : phone->calls) {
    if (call.method == "ad_loadAndShowSplash") played.push_back(call.arguments["adId"]);
  }
  EXPECT_THAT(played, ElementsAre("twice", "twice", "once", "twice", "later"));
}

TEST_F(LaunchTest, TheIosDeviceIdIsKeptForTheNextAsk) {
  phone.emplace(Platform::kIos).answers = {{"device_getUDID", "abc"}};
  launch();
  EXPECT_EQ(gLaunchMgr->getAppMiddleManager().device_getUDID(), fmt::format("{}_abc", *gLaunch->LaunchDeviceNo));
  // The id that the phone gave at launch is stored, and is handed back to it with the next
  // request.
  EXPECT_EQ(phone->calls.back().arguments["udid"], "abc");
}

TEST_F(LaunchTest, OnlineParametersAreKeptOnlyFromAGoodReply) {
  launch();
  LaunchOnlineParamManager& manager = gLaunchMgr->getOnlineParamManager();
  const auto fetch = [&](const char* reply) {
    writeFileAtomic(server.servedDirectory() / "resfile/lumora/dev/client_parameter", reply);
    manager.requestOnlineConfig(7);
    advance(0.1);
    // -1 stands for no time.
    return std::pair(manager.getParams().params.dump(), manager.getParams().time.value_or(-1));
  };
  // The reply has no time, so the 7 passed with the request is kept.
  EXPECT_THAT(fetch(R"({"code": 200, "params": {"a": 1}})"), testing::Pair(R"({"a":1})", 7));
  // A code other than 200 drops the earlier parameters, but its time is still taken.
  EXPECT_THAT(fetch(R"({"code": 201, "time": 9})"), testing::Pair("null", 9));
  EXPECT_THAT(fetch("no"), testing::Pair("null", -1));
}

TEST_F(LaunchTest, WritesALogOnlyForDevelopers) {
  const auto logs = [&] {
    return std::ranges::count_if(std::filesystem::directory_iterator(data), [](const auto& file) {
      return file.path().filename().string().starts_with("launch_");
    });
  };
  launch();
  EXPECT_EQ(logs(), 0);
  // The setting is read at the next launch, which leaves exactly one log file.
  settings.set("kIsDebug", true);
  launch();
  EXPECT_EQ(logs(), 1);
}

}  // namespace
}  // namespace lumora::launch
