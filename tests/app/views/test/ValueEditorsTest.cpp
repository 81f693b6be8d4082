/*
 * Drives the debug value panels the way a tester does, by pressing rows and handing typed text to
 * writeTyped, and then checks the result where the game reads it: gParamsManager, gUserDefaultMgr,
 * gLaunch->appToLaunch, gTodayMgr, ZyTime or the cadence service. The tests begin with
 * startDebug(), get a panel from open() and look its rows up by key with rowOf(). The managers are
 * globals, so what one panel writes is still there for the next step, and the order of steps
 * within a test matters. Some writes also depend on LaunchSrvPath, which is why several tests set
 * it before they type.
 */
#include "app/configs/OnlineParams.h"
#include "app/models/cadence/CadenceService.h"
#include "app/uikit/Application.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/TestViews.h"
#include "app/views/test/layers/cadence/CadencePanels.h"
#include "app/views/test/layers/values/TestValueLayers.h"
#include "base/Text.h"
#include "common/LaunchState.h"

namespace lumora {
namespace {

class ValueEditorsTest : public DebugTest {
 protected:
  // Opens a panel by its view name and hands it out as its concrete type, which the tests need for
  // calls such as paramsText(). If the name and Panel disagree, the reference cast throws
  // std::bad_cast and the test ends there. The Weak handle is gone on return and the caller holds
  // a plain reference, so it must not be used once the panel has closed.
  template <class Panel>
  Panel& open(std::string_view viewName, std::string_view title = "") {
    Weak<TestLayerBase> panel = openTestPanel(viewName, Json::Object{{"name", title}});
    driver().wait(0.3);
    EXPECT_TRUE(panel);
    return dynamic_cast<Panel&>(*panel);
  }

  static const ConfigKey& rowOf(const TestGameStateLayerBase& panel, std::string_view key) {
    for (const ConfigKey& row : panel.getConfigKeys()) {
      if (row.key == key) return row;
    }
    throw std::out_of_range(std::string(key));
  }

  // Reads under the same name but as raw Json, so that a channel that was never stored shows as
  // null. The typed getValue(kDebugChannelId) reads 0 in that case and could not tell it from a
  // stored 0.
  static Json launcherChannel() { return gLaunch->appToLaunch->getValueForKey(Key<Json>{kDebugChannelId.name}); }
  static Json userChannel() { return gUserDefaultMgr->read(kDebugChannelId.name); }

  bool showsFrameRate() { return driver().shows("FrameRateLabel"); }
};

TEST_F(ValueEditorsTest, GameSwitchesAreEditedThroughTheirMenuRowAndReadByTheGame) {
  startDebug();
  // The server says no to the ads, for every version.
  gParamsManager->saveParams(1, Json::Object{{"adOpen", Json::Object{{"0", "-1"}}}});
  EXPECT_FALSE(gParamsManager->getBoolValueWithVersionCode(kConfigAdOpen));

  auto& switches = open<TestParamsLayer>("app.views.test.layers.TestParamsLayer", "游戏开关");
  EXPECT_EQ(switches.getTitle(), "游戏开关");
  EXPECT_EQ(driver().text("btnOpen/Label"), "关闭");
  // Pressed while the overrides are off: the choice is stored but does not apply yet. After
  // btnOpen the same single press is what makes showPayDiamond read true.
  press("row_showPayDiamond/value");
  EXPECT_FALSE(gParamsManager->getBoolValueWithVersionCode(kConfigShowPayDiamond)) << "the overrides are off";
  press("btnOpen");
  EXPECT_TRUE(getValue(kDebugOlineParamOpen));
  EXPECT_TRUE(gParamsManager->getBoolValueWithVersionCode(kConfigShowPayDiamond));
  EXPECT_TRUE(gParamsManager->getBoolValueWithVersionCode(kConfigAdOpen)) << "no override: its default, not the server";
  press("row_useTrueSdkAd/value");
  EXPECT_FALSE(gParamsManager->getBoolValueWithVersionCode(kConfigUseTrueSdkAd));
  // The store holds just the two rows that were pressed. adOpen was read but not pressed, so it
  // has no entry and falls back to its default.
  EXPECT_EQ(gUserDefaultMgr->read(kDebugOlineParamConfig.name),
            Json(Json::Object{{"showPayDiamond", true}, {"useTrueSdkAd", false}}));

  // The text override: a typed text that is no number removes the entry.
  auto& params = open<TestOnlineParamsLayer>("TestOnlineParamsLayer");
  params.writeTyped(rowOf(params, "activityDHZXId"), "7");
  EXPECT_EQ(gParamsManager->getNormalValue(kConfigActivityDHZXId), "7");
  // The whole text has to be a number: "7a" is not read as 7, and the 7 stored before goes too,
  // which brings the default "1" back.
  params.writeTyped(rowOf(params, "activityDHZXId"), "7a");
  EXPECT_FALSE(gUserDefaultMgr->read(kDebugOlineParamConfig.name).contains("activityDHZXId"));
  EXPECT_EQ(gParamsManager->getNormalValue(kConfigActivityDHZXId), "1");

  // The dump switches the overrides off and shows what applies without them.
  press("btnDump");
  EXPECT_EQ(driver().text("btnOpen/Label"), "关闭");
  EXPECT_FALSE(getValue(kDebugOlineParamOpen));
  const std::string text = params.paramsText();
  EXPECT_THAT(text, testing::StartsWith("activityDHZXId=1\nactivityOpen=true\n"));
  // With the overrides off the server's "-1" counts again, so adOpen is back to false after
  // reading true above.
  EXPECT_THAT(text, testing::HasSubstr("\nadOpen=false\n"));
  EXPECT_TRUE(driver().shows("NormalAlertLayer"));
  EXPECT_TRUE(gParamsManager->getBoolValueWithVersionCode(kConfigUseTrueSdkAd)) << "the override no longer applies";
}

TEST_F(ValueEditorsTest, TheLaunchChannelIdIsStoredWithinItsRangeOnDevOnly) {
  startDebug();
  // On the production server the same typing reaches neither store; both stay null. The path is
  // switched below, with the panel still open.
  gLaunch->LaunchSrvPath = kProductionServer;
  auto& launch = open<TestLaunchDataValueLayer>("app.views.test.layers.launch.TestLaunchDataValueLayer", "启动数据");
  const ConfigKey& channel = rowOf(launch, "debugChannelId");
  launch.writeTyped(channel, "12");
  EXPECT_TRUE(launcherChannel().isNull());
  EXPECT_TRUE(userChannel().isNull());

  gLaunch->LaunchSrvPath = kDevelopmentServer;
  // The cases run in order against one store, so an expected value can come from the case before
  // it. "-1" is refused and leaves 999, not 0; "3.5" and "1e308" are refused and leave the 7.
  // Empty text and "abc" do write: they turn 999 and 5 into 0. Reordering the cases changes what
  // they should expect.
  const struct {
    const char* typed;
    Json stored;
  } cases[] = {
      {"999", 999}, {"1000", 999}, {"-1", 999}, {"", 0},      {"5", 5},
      {"abc", 0},   {"7", 7},      {"3.5", 7},  {"1e308", 7}, {"0", 0},
  };
  for (const auto& [typed, stored] : cases) {
    launch.writeTyped(channel, typed);
    EXPECT_EQ(launcherChannel(), stored) << typed;
    EXPECT_EQ(userChannel(), stored) << typed;
  }

  // These rows can be looked at but not written, even on the development server. Comparing with
  // the value from before also covers a key that is unset.
  for (const char* key : {"uid", "uuid", "stnumber", "clientActivateTime"}) {
    const Json before = gLaunch->appToLaunch->getValueForKey(Key<Json>{key});
    launch.writeTyped(rowOf(launch, key), "42");
    EXPECT_EQ(gLaunch->appToLaunch->getValueForKey(Key<Json>{key}), before) << key;
  }
  // Times are shown at UTC+8, so second 0, midnight UTC, reads 08:00.
  EXPECT_EQ(TestGameStateLayerBase::displayText(rowOf(launch, "clientActivateTime"), 0), "1970-01-01 08:00");
}

TEST_F(ValueEditorsTest, UserAndDailyValuesChangeWhatTheGameUsesAndSurviveARestart) {
  startDebug();
  gLaunch->LaunchSrvPath = kDevelopmentServer;
  auto& values = open<TestNormalValueLayer>("app.views.test.layers.public.TestNormalValueLayer", "本地数据");
  EXPECT_EQ(driver().text("row_kRankmatchAutoShowRuleId/value"), "nil");

  EXPECT_FALSE(showsFrameRate());
  press("row_isShowFPS/value");
  EXPECT_TRUE(showsFrameRate()) << "at once";

  // Taken before the shift is written, so the difference is the shift of 3600 seconds plus the
  // moment the write took; the tolerance of 5 covers that moment.
  const int64_t before = ZyTime::GetCurrentTime();
  values.writeTyped(rowOf(values, "testDeltaTime"), "3600");
  EXPECT_NEAR(ZyTime::GetCurrentTime() - before, 3600, 5);

  values.writeTyped(rowOf(values, "debugChannelId"), "1234");
  EXPECT_EQ(launcherChannel(), 1234) << "no range check here";
  // Empty text removes the id from both stores here, while the launch data panel stores 0 for it.
  // The typed read gives 0 either way.
  values.writeTyped(rowOf(values, "debugChannelId"), "");
  EXPECT_TRUE(launcherChannel().isNull());
  EXPECT_TRUE(userChannel().isNull());
  EXPECT_EQ(getValue(kDebugChannelId), 0);
  values.writeTyped(rowOf(values, "debugChannelId"), "8");

  auto& today = open<TestNormalTodayValueLayer>("TestNormalTodayValueLayer");
  // The key ends in the player's id, so it can only be put together once the debug session has a
  // player.
  const std::string noticeKey = "todayDidShowNotice" + std::to_string(getValue(kPid));
  press("row_" + noticeKey + "/value");
  EXPECT_EQ(gTodayMgr->read(noticeKey), true);
  EXPECT_EQ(rowOf(today, noticeKey).kind, ValueKind::kBool);

  // The references to panels belong to the run that ends here. From this point the test reads the
  // managers and opens the panel it needs again.
  driver().restart(60);
  driver().until("HomeMainLayer", 60);
  EXPECT_TRUE(showsFrameRate());
  EXPECT_EQ(getValue(kDebugChannelId), 8);
  EXPECT_EQ(launcherChannel(), 8);
  EXPECT_EQ(getValue(kTestDeltaTime), 3600);
  EXPECT_EQ(gTodayMgr->read(noticeKey), true);

  // The next day the daily value reads as unset again.
  driver().restart(24 * 3600);
  driver().until("HomeMainLayer", 60);
  closeDialogs();
  open<TestNormalTodayValueLayer>("TestNormalTodayValueLayer");
  EXPECT_EQ(driver().text("row_" + noticeKey + "/value/Label"), "否");
}

TEST_F(ValueEditorsTest, TheClockShiftStaysWithinAHundredYears) {
  startDebug();
  gLaunch->LaunchSrvPath = kDevelopmentServer;
  auto& values = open<TestNormalValueLayer>("TestNormalValueLayer");
  const int64_t unshifted = ZyTime::GetCurrentTime();
  // This shift is 807 below the largest int64_t, so adding the present time to it would overflow.
  // The editor refuses it and the clock stays where it was.
  values.writeTyped(rowOf(values, "testDeltaTime"), "9223372036854775000");
  EXPECT_NEAR(ZyTime::GetCurrentTime(), unshifted, 5);
  // A store from before the limit may hold such a shift: the clock does without it.
  setValue(kTestDeltaTime, int64_t{9223372036854775000});
  EXPECT_NEAR(ZyTime::GetCurrentTime(), unshifted, 5);
}

TEST_F(ValueEditorsTest, AnIdBeyondADoubleIsStoredAndShownAsTyped) {
  startDebug();
  auto& user = open<TestUserValueLayer>("TestUserValueLayer");
  const ConfigKey& uid = rowOf(user, "uid");
  // 9007199254740993 is 2^53 + 1; on its way through a double it would come back as
  // 9007199254740992. INT64_MAX would round up to 2^63, which no int64_t holds.
  for (const int64_t id : {int64_t{9007199254740993}, INT64_MAX}) {
    SCOPED_TRACE(id);
    user.writeTyped(uid, std::to_string(id));
    EXPECT_EQ(gUserDefaultMgr->read("uid").integer(), id);
    EXPECT_EQ(TestGameStateLayerBase::displayText(uid, gUserDefaultMgr->read("uid")), std::to_string(id));
  }
}

TEST_F(ValueEditorsTest, BadInputFollowsEachRowsRuleAndNeverBreaksTheEditors) {
  startDebug();
  gLaunch->LaunchSrvPath = kDevelopmentServer;
  auto& common = open<TestCommonUserDefaultLayer>("TestCommonUserDefaultLayer");
  auto& authorize = open<TestAuthorizeDataValueLayer>("TestAuthorizeDataValueLayer");
  auto& values = open<TestNormalValueLayer>("TestNormalValueLayer");
  auto& user = open<TestUserValueLayer>("TestUserValueLayer");
  auto& params = open<TestOnlineParamsLayer>("TestOnlineParamsLayer");
  // Swapped in before the cadence panel opens, so that what is typed there goes to a service in
  // memory. The one in use until now is kept for the end of the test.
  std::unique_ptr<CadenceService> previous = replaceCadenceService(std::make_unique<MemoryCadenceService>());
  auto& cadence = open<TestCadenceUserdataLayer>("TestCadenceUserdataLayer");
  const auto userStored = [](std::string_view key) { return gUserDefaultMgr->read(key); };
  // Looks inside the stored override table, not at the value that applies, so a removed entry
  // shows as null and not as the parameter's default.
  const auto overridden = [](std::string_view key) { return gUserDefaultMgr->read(kDebugOlineParamConfig.name)[key]; };
  // The cadence editor's rows are the ids of its catalogue: 1 the last room, 2 the register time, 24 the robot's
  // deal weights.
  const auto statistic = [](std::string_view id) {
    return cadenceService().getParams(static_cast<int>(parseInteger(id).value_or(0)), cadenceService().getUserdata(),
                                      {});
  };
  // 4000 digits are far beyond the range of a double, so number rows refuse them, while the
  // password row must keep them whole as text.
  const std::string huge(4000, '9');
  // What bad text leaves depends on the row. Number rows are cleared, not kept: debugDeltaGold
  // holds 2.5 and then becomes null on the huge number. Date rows fall to 0 on an incomplete date,
  // guideProgress and tutorialIds to an empty object on broken JSON, and text rows store what was
  // typed, even nothing. The limit of testDeltaTime is inclusive: 3155760000 is 100 * 365.25 *
  // 86400 seconds, and one second more is refused. Cases for one key run in order on the same
  // store.
  const struct {
    TestGameStateLayerBase* panel;
    const char* key;
    std::string typed;
    std::function<Json(std::string_view)> read;
    Json stored;
  } cases[] = {
      {&common, "debugDeltaGold", "", userStored, Json()},
      {&common, "debugDeltaGold", "ten", userStored, Json()},
      {&common, "debugDeltaGold", "2.5", userStored, 2.5},
      {&common, "debugDeltaGold", huge, userStored, Json()},
      {&authorize, "debugAuthLoginTime", "x", userStored, Json()},
      {&authorize, "debugAuthLoginTime", "1.5", userStored, 1.5},
      {&authorize, "debugAuthTypeList", "0,1,", userStored, "0,1,"},
      {&values, "testDeltaTime", "9223372036854775000", userStored, Json()},
      {&values, "testDeltaTime", "-3155760001", userStored, Json()},
      {&values, "testDeltaTime", "-3155760000", userStored, -3155760000},
      {&values, "guideProgress", R"({"1": tru)", userStored, Json::Object{}},
      {&values, "tutorialIds", "[1, 2", userStored, Json::Object{}},
      {&values, "tutorialIds", "[1, 2]", userStored, Json::Array{1, 2}},
      {&values, "push24Hour", "", userStored, ""},
      {&user, "firstLaunchTime", "2024-01", userStored, 0},
      {&user, "port", "80.5", userStored, 80.5},
      {&user, "password", huge, userStored, huge},
      {&params, "activityPopupMode", "", overridden, Json()},
      {&params, "activityPopupMode", "2", overridden, 2},
      {&params, "aiMode1", "", overridden, ""},
      {&cadence, "1", "", statistic, Json()},
      {&cadence, "1", "room", statistic, Json()},
      {&cadence, "1", "20301.5", statistic, 20301.5},
      {&cadence, "1", huge, statistic, Json()},
      {&cadence, "2", "2024-01-3", statistic, 0},
      {&cadence, "24", R"({"0": 5)", statistic, Json()},
      {&cadence, "24", "7", statistic, 7},
      {&cadence, "24", R"({"0": 5})", statistic, Json::Object{{"0", 5}}},
  };
  for (const auto& [panel, key, typed, read, stored] : cases) {
    panel->writeTyped(rowOf(*panel, key), typed);
    // The typed text is cut to 20 characters in the message, or the huge number would fill the
    // log.
    EXPECT_EQ(read(key), stored) << key << " <- " << typed.substr(0, 20);
  }
  // A key that no row of the launcher's editor writes is dropped.
  auto& launch = open<TestLaunchDataValueLayer>("TestLaunchDataValueLayer");
  // Calls setConfigValue directly, past the rows and writeTyped, so the setter itself has to drop
  // the key.
  launch.setConfigValue("kLaunchSrvPath", "../elsewhere");
  EXPECT_EQ(gLaunch->appToLaunch->getValueForKey(kLaunchSrvPath), "");
  EXPECT_TRUE(rowOf(user, "password").isMasked);
  EXPECT_TRUE(driver().shows("TestLaunchDataValueLayer"));
  // Nor does the cadence editor write an id outside its catalogue.
  const Json before = cadenceService().getUserdata();
  cadence.setConfigValue("99", 5);
  EXPECT_EQ(cadenceService().getUserdata(), before);
  // Later tests would otherwise go on with the service in memory.
  replaceCadenceService(std::move(previous));
}

}  // namespace
}  // namespace lumora
