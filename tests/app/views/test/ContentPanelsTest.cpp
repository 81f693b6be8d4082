#include <fmt/format.h>

#include "app/models/ServerCall.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/login/LegacyLogin.h"
#include "app/models/pet/battle/BattleRules.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/user/UserData.h"
#include "app/models/user/UserManager.h"
#include "app/models/user/UserProfile.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/layers/TestFightLayer.h"
#include "app/views/test/layers/TestPlunderLayer.h"
#include "app/views/test/layers/TestSpineLayer.h"
#include "app/views/test/layers/TestUpdateRankmatchInfo.h"
#include "app/views/test/layers/ad/TestAdLayer.h"
#include "app/views/test/layers/drive/TestAccelerometerLayer.h"
#include "app/views/test/layers/vfx/HatchPetNode.h"
#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/Input.h"

namespace lumora {
namespace {

class ContentPanelsTest : public DebugTest {
 protected:
  void SetUp() override { startDebug(); }

  std::string topDialog() {
    const auto& alerts = alertRoot().getAlertArr();
    return alerts.empty() || !alerts.back() ? "" : std::string(alerts.back()->className());
  }
};

TEST_F(ContentPanelsTest, EveryGalleryEntryOpensItsDialog) {
  const std::pair<int, std::string_view> entries[] = {
      {1, "FightResultAlertLayer"},  {2, "FightResultAlertLayer"},       {3, "GotNewPetAlertLayer"},
      {4, "AdminAlertLayer"},        {5, "GotItemAlertLayer"},           {6, "GotItemAlertLayer"},
      {7, "TestVfxAlertLayer"},      {8, "TestVfxAlertLayer"},           {9, "TestVfxAlertLayer"},
      {10, "SuperLvupAlertLayer"},   {11, "FreePetEggsAlertLayer"},      {12, "FreePetEggsAlertLayer"},
      {13, "OfflineAlertLayer"},     {14, "FlyTreasureAlertLayer"},      {15, "FrogRewardAlertLayer"},
      {16, "HehuaNufangAlertLayer"}, {17, "TuboshuAlertLayer"},          {18, "QAndAAlertLayer"},
      {19, "TufaShijianAlertLayer"}, {20, "AddPlunderCountAlertLayer"},  {21, "GoldNotEnoughAlertLayer"},
      {22, "GoldRelieveAlertLayer"}, {24, "RegisterHongzuanAlertLayer"},
  };
  openPanel("TestVfxLayer");
  for (const auto& [button, dialog] : entries) {
    SCOPED_TRACE(button);
    driver().tap(fmt::format("btnVfx{}", button));
    driver().wait(0.5);
    EXPECT_EQ(topDialog(), dialog);
    alertRoot().getAlertArr().back()->close();
    driver().wait(0.5);
    ASSERT_EQ(topDialog(), "TestVfxLayer");
  }
}

TEST_F(ContentPanelsTest, GalleryWithoutAnInHouseAdToastsAndTheNetworkErrorClosesEverything) {
  driver().tap("btnDebug");
  driver().until("TestHomeLayer");
  driver().until("row_弹窗特效");
  driver().tap("row_弹窗特效");
  driver().until("TestVfxLayer");

  driver().tap("btnVfx23");
  EXPECT_TRUE(toasts("当前渠道无自家广告配置"));
  EXPECT_EQ(topDialog(), "TestVfxLayer");

  driver().tap("btnVfx25");
  driver().wait(0.5);
  EXPECT_FALSE(driver().shows("TestVfxLayer"));
  EXPECT_FALSE(driver().shows("TestHomeLayer"));
  EXPECT_EQ(dialogCount(), 1);
}

TEST_F(ContentPanelsTest, SuperEvolutionOpensAlikeTwice) {
  openPanel("TestVfxLayer");
  driver().tap("btnVfx10");
  driver().wait(0.5);
  alertRoot().getAlertArr().back()->close();
  driver().wait(0.5);
  driver().tap("btnVfx10");
  driver().wait(0.5);
  EXPECT_EQ(topDialog(), "SuperLvupAlertLayer");
  EXPECT_EQ(driver().text("SuperLvupAlertLayer/labLevel"), "22");
  EXPECT_EQ(driver().text("SuperLvupAlertLayer/labLevel2"), "24");
}

TEST_F(ContentPanelsTest, TheMergeLeavesOnlyTheCloseButtonAndAnEggBreaksOutWhileCountingDown) {
  openPanel("TestVfxLayer");
  driver().tap("btnVfx8");
  driver().until("MergePetNode", 1);
  driver().gone("MergePetNode", 3);
  EXPECT_TRUE(driver().shows("TestVfxAlertLayer/btnClose"));
  driver().tap("TestVfxAlertLayer/btnClose");
  driver().gone("TestVfxAlertLayer");

  driver().tap("btnVfx9");
  driver().until("HatchPetNode");
  const PetPtr egg = driver().node<HatchPetNode>("HatchPetNode").getPetData();
  EXPECT_EQ(egg->level, HatchPetNode::kSampleLevel);
  ASSERT_FALSE(pets().roster().isLevelGot(HatchPetNode::kSampleLevel));
  driver().tap("HatchPetNode/孵化开始");
  driver().wait(1);
  EXPECT_EQ(egg->state, PetState::kHatching);
  driver().tap("HatchPetNode/破壳而出");
  driver().wait(2);
  EXPECT_EQ(egg->state, PetState::kNormal);
  // Opening the sample egg counts its level as obtained, as a hatch on the farm does, but adds no pet.
  EXPECT_TRUE(pets().roster().isLevelGot(HatchPetNode::kSampleLevel));
  for (const PetPtr& record : pets().roster().records()) EXPECT_NE(record, egg);
}

TEST_F(ContentPanelsTest, TheViewerReturnsToIdleAfterTheFirstThreeAttacksAndFollowsThePicker) {
  openPanel("TestSpineLayer");
  auto& viewer = driver().node<TestSpineLayer>("TestSpineLayer");
  const auto clipAfter = [&](std::string_view action) {
    driver().tap("btn_" + std::string(action));
    driver().wait(viewer.getSpine()->clipDuration(action) + 0.2);
    return std::string(viewer.getSpine()->currentClip());
  };
  EXPECT_EQ(clipAfter("attack2"), "idle");
  EXPECT_EQ(viewer.getSoundIndex(), '2');
  EXPECT_EQ(clipAfter("dead"), "dead");
  EXPECT_EQ(clipAfter("walk"), "walk");
  // The cat's rig has no fourth attack: the button leaves it as it was.
  driver().tap("btn_attack4");
  EXPECT_TRUE(toasts("这只宠物没有attack4动作"));
  EXPECT_EQ(viewer.getSpine()->currentClip(), "walk");
  EXPECT_EQ(viewer.getSoundIndex(), '2');

  const std::vector<Json> records = TestSpineLayer::petRecords();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front()["id"].integer(), 1);
  EXPECT_EQ(records.back()["id"].integer(), records.back()["picId"].integer());
  viewer.itemPickerDidChangeValue(driver().node<TestPickerNode>("pickerPet"), records.back());
  driver().frame();
  EXPECT_EQ(viewer.getCurPicId(), records.back()["picId"].integer());
  EXPECT_EQ(viewer.getSpine()->currentClip(), "idle");
  EXPECT_EQ(driver().node<Node>("nodeSpine").children().size(), 1u);
}

TEST_F(ContentPanelsTest, TeamTexts) {
  const std::pair<std::string_view, std::optional<std::vector<std::pair<int, Trait>>>> cases[] = {
      {"{{30, 2}, {30, 2}}", {{{30, Trait::kHammer}, {30, Trait::kHammer}}}},
      {" { {5} , {7,3} } ", {{{5, Trait::kScissors}, {7, Trait::kCloth}}}},
      {"{}", {{}}},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"{{30, 2}", std::nullopt},
      {"{{30, 2}} x", std::nullopt},
      {"{{30, 4}}", std::nullopt},
      {"{{30, 0}}", std::nullopt},
      {"{{0, 1}}", std::nullopt},
      {"{{-5, 1}}", std::nullopt},
      {"{{30.5, 2}}", std::nullopt},
      {"{{30, 2, 1}}", std::nullopt},
      {"{{999999999999999999999, 1}}", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto team = TestFightLayer::parseTeam(text, 1);
    ASSERT_EQ(team.has_value(), expected.has_value());
    if (!team) continue;
    std::vector<std::pair<int, Trait>> got;
    for (const auto& fighter : *team) got.emplace_back(fighter.level, fighter.element);
    EXPECT_EQ(got, *expected);
  }
}

TEST_F(ContentPanelsTest, OneBattleGoesToTheStrongerTeamAndASurvivorKeepsItsWounds) {
  const auto battle = [](std::string_view first, std::string_view second) {
    auto team1 = TestFightLayer::parseTeam(first, 1);
    auto team2 = TestFightLayer::parseTeam(second, 2);
    for (auto& fighter : *team1) TestFightLayer::resetData(fighter);
    for (auto& fighter : *team2) TestFightLayer::resetData(fighter);
    const bool won = TestFightLayer::fight(*team1, *team2);
    return std::tuple(won, *team1, *team2);
  };
  for (int round = 0; round < 20; ++round) {
    EXPECT_TRUE(std::get<0>(battle("{{40, 2}}", "{{1, 2}}")));
    EXPECT_FALSE(std::get<0>(battle("{{1, 2}}", "{{40, 2}}")));
  }
  // One fighter beats a team in turn: the battle goes on until a side has nobody left.
  const auto [won, mine, theirs] = battle("{{40, 2}}", "{{20, 2}, {20, 2}}");
  ASSERT_TRUE(won);
  EXPECT_GT(mine[0].pet.blood, 0);
  EXPECT_LE(theirs[0].pet.blood, 0);
  EXPECT_LE(theirs[1].pet.blood, 0);

  // Twins strike first by a coin toss, so each side wins some of their battles.
  int firstWins = 0;
  for (int round = 0; round < 60; ++round) firstWins += std::get<0>(battle("{{30, 2}}", "{{30, 2}}")) ? 1 : 0;
  EXPECT_GT(firstWins, 0);
  EXPECT_LT(firstWins, 60);
}

TEST_F(ContentPanelsTest, TheSimulatorKeepsTheLogOfTheBattleThatItRunsOnly) {
  openPanel("TestFightLayer");
  typeInto("nodeTotal", "300");
  typeInto("nodeTeam1", "{{40, 2}}");
  typeInto("nodeTeam2", "{{1, 2}}");
  driver().tap("btnOk");
  auto& panel = driver().node<TestFightLayer>("TestFightLayer");
  driver().waitFor(
      "the run", [&] { return !panel.isFighting(); }, 20);
  // A battle of a strong pet against a weak one takes a few strikes.
  const size_t lines = gMgr->getPetManager().battle().getFightLogs().size();
  EXPECT_GT(lines, 0u);
  EXPECT_LT(lines, 10u);
}

TEST_F(ContentPanelsTest, TheSimulatorRunsTheWantedBattlesAndStopsWhenAsked) {
  openPanel("TestFightLayer");
  typeInto("nodeTotal", "50");
  typeInto("nodeTeam1", "{{40, 2}}");
  typeInto("nodeTeam2", "{{20, 2}, {20, 2}}");
  driver().tap("btnOk");
  auto& panel = driver().node<TestFightLayer>("TestFightLayer");
  driver().waitFor(
      "the run", [&] { return !panel.isFighting(); }, 10);
  EXPECT_EQ(panel.getFightCount(), 50);
  EXPECT_EQ(panel.getWinCount1() + panel.getWinCount2(), 50);
  EXPECT_EQ(driver().text("labProgress"), "50/50");
  EXPECT_EQ(driver().text("btnOk"), "开始对战");
  EXPECT_FALSE(pets().battle().getFightLogs().empty());

  // An empty team loses every battle, even against another empty one.
  typeInto("nodeTeam1", "{}");
  typeInto("nodeTeam2", "{}");
  typeInto("nodeTotal", "1000");
  driver().tap("btnOk");
  EXPECT_EQ(driver().text("btnOk"), "暂 停");
  driver().wait(0.5);
  driver().tap("btnOk");
  const int64_t stoppedAt = panel.getFightCount();
  EXPECT_GT(stoppedAt, 0);
  EXPECT_LT(stoppedAt, 1000);
  EXPECT_EQ(panel.getWinCount1(), 0);
  EXPECT_EQ(panel.getWinCount2(), stoppedAt);
  driver().wait(0.5);
  EXPECT_EQ(panel.getFightCount(), stoppedAt);
  EXPECT_EQ(driver().text("btnOk"), "开始对战");

  // None wanted: the run ends at once, and the progress stays as it was.
  typeInto("nodeTotal", "0");
  const std::string progress = driver().text("labProgress");
  driver().tap("btnOk");
  EXPECT_FALSE(panel.isFighting());
  EXPECT_EQ(driver().text("btnOk"), "开始对战");
  EXPECT_EQ(driver().text("labProgress"), progress);
}

TEST_F(ContentPanelsTest, BadInputInTheFieldsIsRefusedAndStoresNothing) {
  const std::string_view bad[] = {"", "abc", "-3", "2.5", "99999999999999999999", "{{30, 2}", "1e3", "7x"};
  openPanel("TestFightLayer");
  auto& fight = driver().node<TestFightLayer>("TestFightLayer");
  for (std::string_view text : bad) {
    SCOPED_TRACE(text);
    typeInto("nodeTotal", text);
    driver().tap("btnOk");
    EXPECT_TRUE(toasts("模拟次数需要是0到1000000的整数"));
    EXPECT_FALSE(fight.isFighting());
    typeInto("nodeTotal", "5");
    typeInto("nodeTeam1", text);
    driver().tap("btnOk");
    EXPECT_TRUE(toasts("战队格式不正确，需要是{{等级, 属性}, ...}"));
    EXPECT_FALSE(fight.isFighting());
    typeInto("nodeTeam1", TestFightLayer::kDefaultTeam);
    driver().wait(kToastSeconds + 1);
  }
  fight.close();
  driver().gone("TestFightLayer");

  openPanel("TestPlunderLayer");
  EXPECT_EQ(driver().node<EditBox>("inputPid/EditBox").text(), TestPlunderLayer::kNoPid);
  // A player id is a whole number above 0: "12.5" is no id, though it is above 0.
  std::vector<std::string_view> badIds(std::begin(bad), std::end(bad));
  badIds.insert(badIds.end(), {"0", "12.5", TestPlunderLayer::kNoPid, "9223372036854775808"});
  for (std::string_view text : badIds) {
    SCOPED_TRACE(text);
    typeInto("inputPid", text);
    driver().tap("btnPlunder");
    EXPECT_TRUE(toasts("输入的pid不正确，需要是正整数"));
    EXPECT_FALSE(gUserDefaultMgr->findValue(kPlunderPid));
    EXPECT_TRUE(driver().shows("TestPlunderLayer"));
    driver().wait(kToastSeconds + 1);
  }
  EXPECT_TRUE(calls("matchPlunderData").empty());
  closeDialogs();

  // The robot's fields are sent as typed; only an empty one is refused, and without a game server nothing answers.
  openPanel("TestUIDRobotLayer");
  typeInto("inputRank", "3");
  for (std::string_view text : bad) {
    SCOPED_TRACE(text);
    typeInto("inputRound", text);
    driver().tap("btnBind");
    EXPECT_EQ(toasts("场次ID不能为空"), text.empty());
    EXPECT_FALSE(toasts("绑定失败"));
    driver().wait(kToastSeconds + 1);
  }
  closeDialogs();

  // A test device id is any text but an empty one.
  openPanel("TestUuidBindLayer");
  for (std::string_view text : bad) {
    SCOPED_TRACE(text);
    typeInto("inputUid", text);
    driver().tap("btnConfirm");
    EXPECT_EQ(gUserDefaultMgr->findValue(kTestUuid), text.empty() ? std::nullopt : std::optional<std::string>(text));
  }
}

TEST_F(ContentPanelsTest, DirectedPlunderRaidsTheTypedPlayerAndKeepsTheId) {
  // Ids beyond 2^53 are sent and kept as typed, not as the nearest double.
  for (const int64_t pid : {int64_t{1000002}, int64_t{9007199254740993}, INT64_MAX}) {
    SCOPED_TRACE(pid);
    openPanel("TestPlunderLayer");
    calls("matchPlunderData");
    typeInto("inputPid", std::to_string(pid));
    driver().tap("btnPlunder");
    EXPECT_EQ(gUserDefaultMgr->findValue(kPlunderPid), pid);
    std::vector<Json> searches;
    driver().waitFor("the search", [&] {
      for (Json& call : calls("matchPlunderData")) searches.push_back(std::move(call));
      return !searches.empty();
    });
    driver().until("PlunderMainLayer", 30);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0]["pid"].integer(), pid);
    ASSERT_EQ(driver().execute("scene HomeScene")["ok"], true);
  }
  // And the field shows the stored id as it was typed.
  openPanel("TestPlunderLayer");
  EXPECT_EQ(driver().node<EditBox>("inputPid/EditBox").text(), std::to_string(INT64_MAX));
}

TEST_F(ContentPanelsTest, TheRobotPanelChecksItsFieldsInOrderAndChoosesAPeriod) {
  gMgr->getManager<RankmatchManager>().setModelDataArr(
      {{.id = 7, .rounds = {Json::Object{{"id", 31}, {"date", "2026-12-01"}, {"name", "冬季赛"}}}},
       {.id = 8, .rounds = {}}});
  openPanel("TestUIDRobotLayer");
  EXPECT_TRUE(driver().shows("btnModel7"));
  EXPECT_FALSE(driver().shows("btnModel8"));

  typeInto("inputCity", "");
  driver().tap("btnBind");
  EXPECT_TRUE(toasts("场次ID不能为空"));
  EXPECT_FALSE(toasts("城市不能为空"));
  EXPECT_FALSE(toasts("目标名次不能为空"));
  driver().wait(kToastSeconds + 1);
  typeInto("inputRound", "31");
  driver().tap("btnBind");
  EXPECT_TRUE(toasts("城市不能为空"));
  driver().wait(kToastSeconds + 1);

  driver().tap("btnModel7");
  driver().until("TestUIDRobotLayer/TestPickerLayer");
  driver().until("TestPickerLayer/cell31");
  driver().tap("TestPickerLayer/cell31");
  driver().gone("TestUIDRobotLayer/TestPickerLayer", 1);
  EXPECT_EQ(driver().text("labPeriod"), "31\n2026-12-01\n冬季赛");
  EXPECT_EQ(driver().node<EditBox>("inputRound/EditBox").text(), "31");

  driver().tap("btnReport");
  driver().until("TestUpdateRankmatchInfo");
  sendMsg(EVENT_UPDATE_RANKMATCH_INFO, {.levle = Json(12), .json = "{\"a\":1}"});
  EXPECT_TRUE(toasts("数据上报了！！！！！！！！！"));
  EXPECT_EQ(driver().text("labLevel"), "level = 12");
  EXPECT_EQ(driver().text("labJson"), "json = {\"a\":1}");
  EXPECT_EQ(driver().text("labRoundId"), "场次ID = nil");
  EXPECT_EQ(driver().text("labNickName"), "nickName = nil");
  sendMsg(EVENT_UPDATE_RANKMATCH_INFO, {.data = RankmatchReport::Data{.roundId = Json(31), .rank = Json(2)}});
  EXPECT_EQ(driver().text("labRoundId"), "场次ID = 31");
  EXPECT_EQ(driver().text("labRank"), "排名 = 2");
  EXPECT_EQ(driver().text("labLevel"), "level = 12");
}

TEST_F(ContentPanelsTest, TheRobotAndReportPanelsStartFromThePlayersProfile) {
  const struct {
    std::string city;
    std::string shown;
  } cases[] = {{"杭州", "杭州"}, {"局域网", "北京"}, {"", "北京"}};
  for (const auto& [city, shown] : cases) {
    SCOPED_TRACE(city);
    UserData user;
    user.nickname = "小明";
    user.lv = 7;
    user.city = city;
    gMgr->getUserManager().profile().setUserData(user);
    openPanel("TestUIDRobotLayer");
    EXPECT_EQ(driver().node<EditBox>("inputCity/EditBox").text(), shown);
    driver().tap("btnReport");
    driver().until("TestUpdateRankmatchInfo");
    EXPECT_EQ(driver().text("labLevel"), "level = 7");
    EXPECT_EQ(driver().text("labNickName"), "nickName = 小明");
    closeDialogs();
  }
}

TEST_F(ContentPanelsTest, AnEmptyTestDeviceIdGivesTheDeviceItsOwnIdAgain) {
  const std::optional<std::string> own = LegacyLogin::getUUID();
  openPanel("TestUuidBindLayer");
  typeInto("inputUid", "debug-device-1");
  driver().tap("btnConfirm");
  EXPECT_EQ(gUserDefaultMgr->findValue(kTestUuid), "debug-device-1");
  EXPECT_EQ(LegacyLogin::getUUID(), "debug-device-1");

  typeInto("inputUid", "");
  driver().tap("btnConfirm");
  EXPECT_FALSE(gUserDefaultMgr->findValue(kTestUuid));
  EXPECT_EQ(LegacyLogin::getUUID(), own);
}

TEST_F(ContentPanelsTest, AdPanelsShowOnlyTheirTitlesWithoutAGroup) {
  openPanel("TestAdIdLayer");
  EXPECT_TRUE(driver().shows("labAdTitle"));
  EXPECT_FALSE(driver().shows("scrollAdIds"));
  closeDialogs();
  openPanel("TestAdLayer");
  EXPECT_FALSE(driver().shows("labAdInfo"));
  EXPECT_FALSE(driver().shows("listPositions"));
  EXPECT_TRUE(driver().shows("listStatements"));
  EXPECT_TRUE(driver().shows("btnToggle"));
}

TEST_F(ContentPanelsTest, AdPanelsShowTheGroupAndTheDayStatementNewestFirst) {
  AdsInfo info{.adInfoList = {{.adNo = 3, .adId = "p3", .adType = AdType::kBanner}, {.adNo = 4, .adId = "p4"}},
               .posList = {{.positionId = AdPosition{5}, .infoList = {{.adNo = 3, .uiId = 2, .weight = 10}}},
                           {.positionId = AdPosition{14}, .exposureTimes = 3}},
               .awardedTimes = 1,
               .maxAwardTimes = 5};
  gMgr->getAdManager().group().setAdsInfo(info);
  openPanel("TestAdIdLayer");
  EXPECT_EQ(driver().text("labAdId1_4"), "没数据");
  EXPECT_EQ(driver().text("labAdId2_4"), "没数据");
  EXPECT_EQ(driver().text("labAdId1_1"), "adNo = 3");
  closeDialogs();

  openPanel("TestAdLayer");
  auto& panel = driver().node<TestAdLayer>("TestAdLayer");
  driver().wait(1);
  EXPECT_TRUE(driver().shows("listPositions/btnShowAd5"));
  EXPECT_TRUE(driver().shows("listPositions/text={w=10, adNo=3, 底2}"));

  sendMsg(EVENT_HANDLE_USER_DAY_STATEMENT,
          {.code = 200,
           .data = Json::parse(R"({"dayStatementList": [{"date": 1767225600, "adShowTimes": 4},
                                  {"adClickTimes": 1}, {"date": 1767312000, "payCount": 6}]})")
                       .value()});
  driver().wait(1);
  const auto& days = driver().node<DayStatementListNode>("listStatements").getDataSource();
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].date, 1767312000);
  EXPECT_EQ(days[1].date, 1767225600);
  EXPECT_EQ(days[2].date, 0);
  EXPECT_TRUE(driver().shows("listStatements/text=1970-01-01"));

  // On a phone the position's ad view replaces the one before it, and the bridge's clear removes it.
  int made = 0;
  panel.setAdViewMaker([&](int, Vec2, Size size) {
    ++made;
    auto view = create<Node>();
    view->setContentSize(size);
    return view;
  });
  panel.showAdOnClicked(14);
  panel.showAdOnClicked(14);
  driver().frame();
  EXPECT_EQ(made, 2);
  int shown = 0;
  for (const auto& child : panel.children()) shown += child->name() == "adView14" ? 1 : 0;
  EXPECT_EQ(shown, 1);
  sendMsg(EVENT_MIDDLE_AD_CLEAR, {.positionId = 9});
  driver().frame();
  EXPECT_TRUE(driver().shows("TestAdLayer/adView14"));
  sendMsg(EVENT_MIDDLE_AD_CLEAR, {.positionId = 14});
  driver().frame();
  EXPECT_FALSE(driver().shows("TestAdLayer/adView14"));

  panel.showAdOnClicked(10);
  EXPECT_TRUE(toasts("没有救济数据"));
}

TEST_F(ContentPanelsTest, AShakeNeedsBothExtremesOnOneAxisAndFreezesTheReadings) {
  struct Case {
    std::vector<Acceleration> readings;
    bool shaken;
  };
  const Case cases[] = {
      {{{.x = -3}, {.x = 3}}, false}, {{{.x = -3.1}, {.x = 3}}, true}, {{{.x = -4}, {.y = 4}}, false},
      {{{.z = 5}, {.z = -4}}, true},  {{{.y = -9, .z = 9}}, false},
  };
  Accelerometer& sensor = driver().engine().input().accelerometer();
  for (const Case& test : cases) {
    openPanel("TestAccelerometerLayer");
    for (const Acceleration& reading : test.readings) sensor.accelerate(reading);
    driver().frame();
    EXPECT_EQ(driver().node<TestAccelerometerLayer>("TestAccelerometerLayer").isShaken(), test.shaken);
    EXPECT_EQ(driver().text("labResult").empty(), !test.shaken);
    EXPECT_EQ(sensor.isEnabled(), !test.shaken);
    closeDialogs();
    EXPECT_FALSE(sensor.isEnabled());
  }

  openPanel("TestAccelerometerLayer");
  driver().execute("accelerate -4.5 0.2 1");
  driver().execute("accelerate 3.7 0 1");
  EXPECT_EQ(driver().text("labReading"), "x=3, y=0, z=1");
  EXPECT_EQ(driver().text("labExtremes"), "minX=-4, minY=0, minZ=0, maxX=3, maxY=0, maxZ=1");
  driver().execute("accelerate 9 9 9");
  EXPECT_EQ(driver().text("labReading"), "x=3, y=0, z=1");
}

}  // namespace
}  // namespace lumora
