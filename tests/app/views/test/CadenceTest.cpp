#include "app/models/cadence/CadenceService.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/TestDumpNode.h"
#include "app/views/test/layers/cadence/CadencePanels.h"
#include "common/WallClock.h"

namespace lumora {
namespace {

class CadenceTest : public DebugTest {
 protected:
  /// A fresh service of the run's clock.
  void startCadence() {
    startDebug();
    auto made = std::make_unique<MemoryCadenceService>();
    service = made.get();
    replaced = replaceCadenceService(std::move(made));
  }
  void TearDown() override {
    if (service) replaceCadenceService(std::move(replaced));
    DebugTest::TearDown();
  }

  template <class Panel>
  Panel& open(Json params = Json::Object{{"name", "节奏"}}) {
    Weak<Panel> shown = alertRoot().pushAlertLayer(create<Panel>(std::move(params)));
    driver().wait(0.2);
    return *shown;
  }

  static std::vector<std::string> lines(const TestCadenceLayerBase& panel) { return panel.logList()->getDataSource(); }

  MemoryCadenceService* service = nullptr;
  std::unique_ptr<CadenceService> replaced;
};

TEST(CadenceDumpTest, WritesLabelledKeysSortedAndNested) {
  const struct {
    Json data;
    std::string text;
  } cases[] = {
      {12.5, "12.5"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {Json::Object{{"other", 1}, {"list", Json::Array{1, 2}}}, ""},
      {Json::Object{{"dealCards", Json::Array{1, 2, 3}}}, "\n发牌-13张 = "},
      {Json::Object{{"uid", -1000}, {"level", 2}, {"dealId", 11}, {"k", 1.25}},
       "\nai等级 = 2\nk值 = 1.25\nuid = -1000\n发牌-类型 = 11"},
      {Json::Object{{"normalKPlayer", Json::Object{{"doublePro", 0.5}, {"unknown", 1}}}},
       "\n下叫前的参数 = \n\t加倍-选择加倍的概率 = 0.5"},
      {Json::Object{{"isZhuoji", true}}, "\n翻鸡-是否控制 = true"},
  };
  for (const auto& [data, text] : cases) EXPECT_EQ(TestDumpNode::dump(data), text) << data.dump();
  // The node shows the dump and a line break; a table without a labelled key shows the line break alone.
  EXPECT_EQ(TestDumpNode(Json::Object{{"data", Json::Object{{"x", 1}}}}).text(), "\n");
}

TEST(CadenceRoomsTest, DefaultRoomPrefersTheLastRoomElseTheFirstBeginnerRoom) {
  const auto rooms = [](std::initializer_list<int> ids) {
    std::vector<Json> list;
    for (const int id : ids) list.push_back(Json::Object{{"roomId", id}, {"base", id / 100}});
    return list;
  };
  const struct {
    std::vector<Json> list;
    Json last;
    std::optional<int> chosen;
  } cases[] = {
      {rooms({20302, 20301, 20311}), 99, 20301},
      {rooms({20302, 20311, 20301}), Json(), 20311},
      {rooms({20301, 20302}), 20302, 20302},
      {rooms({20302, 20303}), 5, std::nullopt},
  };
  for (const auto& [list, last, chosen] : cases) {
    const Json* room = cadenceui::defaultRoom(list, last);
    EXPECT_EQ(room ? (*room)["roomId"].integer() : std::nullopt,
              chosen ? std::optional<int64_t>(*chosen) : std::nullopt)
        << last.dump();
  }
}

TEST(CadenceRuleTest, WrapsIntoTheRuleRangeAndRefusesAnEmptyList) {
  const struct {
    double number;
    size_t count;
    std::optional<double> wrapped;
  } cases[] = {{7, 5, 2},     {0, 5, 5},    {-1, 5, 4}, {5, 5, 5}, {1, 1, 1}, {3, 0, std::nullopt},
               {3.5, 5, 3.5}, {-9e15, 3, 3}};
  for (const auto& [number, count, wrapped] : cases) {
    EXPECT_EQ(TestCadenceConfigLayer::wrap(number, count), wrapped) << number << " of " << count;
  }
}

TEST_F(CadenceTest, SettlePanelSendsItsInputsAndTheChosenRoom) {
  startCadence();
  service->setRooms({{20301, 100, 203, 3, "初级", 0}, {20501, 200, 205, 5, "捉鸡", 0}});
  auto& panel = open<TestCadenceSettleGameLayer>();
  Json sent = panel.settleRecord();
  EXPECT_EQ(sent, Json(Json::Object{{"gold", 13000},
                                    {"oldGold", 10000},
                                    {"deltaGold", 3000},
                                    {"base", 100},
                                    {"hallId", 203},
                                    {"roomId", 20301},
                                    {"wfId", 3},
                                    {"isRobotDeal", false},
                                    {"isUserDeal", false}}));
  typeInto("inputDeltaGold", "-3000");
  typeInto("inputRobotDeal", "1");
  typeInto("inputUserDeal", "2");
  panel.itemPickerDidChangeValue(driver().node<TestPickerNode>("pickerRoom"),
                                 *driver().node<TestPickerNode>("pickerRoom").getDataWithId("20501"));
  typeInto("inputBase", "250");
  sent = panel.settleRecord();
  EXPECT_EQ(sent["gold"], 7000);
  EXPECT_EQ(sent["isRobotDeal"], true);
  EXPECT_EQ(sent["isUserDeal"], false);
  EXPECT_EQ(sent["hallId"], 205);
  EXPECT_EQ(sent["wfId"], 5);
  EXPECT_EQ(sent["base"], 250);

  panel.runAction();
  EXPECT_EQ(service->getParams(cadencekey::lifetime("gameCount"), service->getUserdata(), {}), 1);
  EXPECT_EQ(service->getParams(cadencekey::lifetime("loseTimes"), service->getUserdata(), {}), 1);
  EXPECT_FALSE(lines(panel).empty());
}

TEST_F(CadenceTest, WithoutABeginnerRoomTheRoomAndStakeShowZero) {
  startCadence();
  service->setRooms({{20302, 500, 203, 3, "中级", 0}});
  auto& panel = open<TestCadenceStartGameLayer>();
  EXPECT_EQ(driver().node<TestPickerNode>("pickerRoom").getText(), "0");
  EXPECT_EQ(driver().node<testui::TestInputNode>("inputBase").text(), "0");
  EXPECT_EQ(panel.startRecord()["roomId"], 0);
}

TEST_F(CadenceTest, AnEmptyLogShowsOneLine) {
  startCadence();
  auto& panel = open<TestCadenceExitTableLayer>();
  panel.runAction();
  EXPECT_EQ(lines(panel), std::vector<std::string>{"无日志"});
}

TEST_F(CadenceTest, ChargePanelPricesTheChosenGoodsInFen) {
  startCadence();
  service->setGoods({{1, 6, 3, "六元"}, {2, std::nullopt, 3, ""}, {3, 30, 2, "苹果"}});
  auto& panel = open<TestCadenceChargeLayer>();
  auto& picker = driver().node<TestPickerNode>("pickerGoods");
  EXPECT_EQ(picker.getDataSource().size(), 2u);
  EXPECT_EQ(driver().node<testui::TestInputNode>("inputPrice").text(), "600");
  panel.itemPickerDidChangeValue(picker, *picker.getDataWithId("2"));
  EXPECT_EQ(driver().node<testui::TestInputNode>("inputPrice").text(), "0");
  typeInto("inputPrice", "abc");
  EXPECT_EQ(panel.chargeRecord(), Json(Json::Object{{"goodsId", 1}}));
  typeInto("inputPrice", "600");
  panel.runAction();
  EXPECT_EQ(service->getParams(cadencekey::lifetime("chargeRmb"), service->getUserdata(), {}), 600);
}

TEST_F(CadenceTest, RuleRunnerPicksTheRuleByIdAndSteps) {
  startCadence();
  std::vector<CadenceRule> rules;
  // Ids out of list order: the number chooses by id.
  for (const int id : {3, 1, 2}) {
    rules.push_back(
        {id, fmt::format("r{}", id), cadencekey::lifetime("gameCount"), ">=", 0, cadencekey::lifetime("q"), id});
  }
  service->setRules(rules);
  auto& panel = open<TestCadenceConfigLayer>();
  const auto ran = [&] { return service->getLog().back(); };
  EXPECT_NE(ran().find("节奏1["), std::string::npos) << "opening runs rule 1";
  typeInto("inputRuleId", "5");
  panel.runRule();
  EXPECT_NE(ran().find("节奏2["), std::string::npos);
  EXPECT_EQ(driver().node<testui::TestInputNode>("inputRuleId").text(), "5");
  typeInto("inputRuleId", "1");
  panel.stepRule(-1);
  EXPECT_EQ(driver().node<testui::TestInputNode>("inputRuleId").text(), "3");
  panel.stepRule(1);
  EXPECT_EQ(driver().node<testui::TestInputNode>("inputRuleId").text(), "1");
  typeInto("inputRuleId", "x");
  panel.stepRule(1);
  EXPECT_EQ(driver().node<testui::TestInputNode>("inputRuleId").text(), "2");
  // The actions work on the player's own record: the last rule run, rule 2, has set q to 2.
  EXPECT_EQ(service->getParams(cadencekey::lifetime("q"), service->getUserdata(), {}), 2);
  // A huge number wraps like any other; one that is not whole names no rule.
  typeInto("inputRuleId", "1e308");
  panel.stepRule(1);
  EXPECT_THAT(driver().node<testui::TestInputNode>("inputRuleId").text(), testing::MatchesRegex("[1-3]"));
  typeInto("inputRuleId", "2.5");
  panel.runRule();
  EXPECT_EQ(lines(panel), std::vector<std::string>{"无日志"});

  service->setRules({});
  auto& empty = open<TestCadenceConfigLayer>();
  empty.stepRule(1);
  EXPECT_EQ(lines(empty), std::vector<std::string>{"无日志"});
}

TEST_F(CadenceTest, EditorListsStoredParametersInIdOrderAndWritesThrough) {
  startCadence();
  service->setCatalogue({
      {5, "时间", cadencekey::lifetime("lastSettleTime"), "终生数据", "date"},
      {2, "局数", cadencekey::today("gameCount"), "当天数据", "number"},
      {9, "金币", cadencekey::lifetime("gold"), "实时数据", "number"},
      {3, "升场", cadencekey::lifetime("isDidUpRoom"), "终生数据", "bool"},
  });
  auto& editor = open<TestCadenceUserdataLayer>();
  std::vector<std::string> titles;
  for (const ConfigKey& key : editor.getConfigKeys()) titles.push_back(key.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"局数", "升场", "时间"}));
  editor.writeTyped(editor.getConfigKeys()[0], "4");
  EXPECT_EQ(service->getParams(cadencekey::today("gameCount"), service->getUserdata(), {}), 4);
  editor.writeTyped(editor.getConfigKeys()[0], "");
  EXPECT_TRUE(service->getParams(cadencekey::today("gameCount"), service->getUserdata(), {}).isNull());
  editor.writeTyped(editor.getConfigKeys()[2], "2024-01-31");
  EXPECT_EQ(service->getParams(cadencekey::lifetime("lastSettleTime"), service->getUserdata(), {}),
            dateStringToTimestamp("2024-01-31 00:00:00"));
  editor.setConfigBoolValue("3", true);
  EXPECT_EQ(service->getParams(cadencekey::lifetime("isDidUpRoom"), service->getUserdata(), {}), true);

  // An unset statistic starts as an empty box, so that what is typed into it reads as typed.
  editor.close();
  driver().wait(0.5);
  open<TestCadenceUserdataLayer>();
  EXPECT_EQ(driver().text("TestCadenceUserdataLayer/row_2/value"), "");
  EXPECT_EQ(driver().text("TestCadenceUserdataLayer/row_5/value"), "2024-01-31 00:00");
  EXPECT_EQ(driver().text("TestCadenceUserdataLayer/row_3/value/Label"), "是");
}

TEST_F(CadenceTest, AiPanelDerivesOneDumpPerSeatWithItsUid) {
  startCadence();
  auto& panel = open<TestZnParamsLayer>();
  EXPECT_TRUE(panel.shownList().empty());
  const struct {
    const char* mode;
    size_t seats;
    int64_t wfId;
  } cases[] = {{"1", 2, 1}, {"3", 4, 3}, {"x", 2, 1}, {"9", 4, 9}};
  for (const auto& [mode, seats, wfId] : cases) {
    driver().node<TestPickerNode>("pickerMode").getInput()->setText(mode);
    panel.refresh();
    ASSERT_EQ(panel.shownList().size(), seats) << mode;
    EXPECT_EQ(service->getLastZnParams()->wfId, wfId);
    for (size_t seat = 0; seat < seats; ++seat) {
      EXPECT_NE(TestDumpNode::dump(panel.shownList()[seat]).find(fmt::format("uid = {}", -1000 - int(seat))),
                std::string::npos);
    }
  }
  // Reopened, the panel shows the last set.
  panel.close();
  driver().wait(0.5);
  auto& again = open<TestZnParamsLayer>();
  EXPECT_EQ(again.shownList().size(), 4u);
  EXPECT_EQ(driver().node<TestPickerNode>("TestZnParamsLayer/pickerMode").getText(), "9");
}

TEST_F(CadenceTest, DebugRecordTakesOnlyNumbersAndPrefersTheRobotDeal) {
  startCadence();
  const auto store = [](std::string_view key, Json value) { gUserDefaultMgr->write(key, std::move(value)); };
  store("akTestK", "1.5");
  store("akTestDealCardCount", "many");
  store("akDebugRobotDealId", 12);
  store("akDebugPlayerDealId", 22);
  EXPECT_EQ(TestZnParamsLayer::debugRecord(), Json(Json::Object{{"k", 1.5}, {"dealId", 12}}));
  store("akDebugRobotDealId", 0);
  EXPECT_EQ(TestZnParamsLayer::debugRecord()["dealId"], 22);
  store("debugDealCardsOpen", 0);
  EXPECT_EQ(TestZnParamsLayer::debugRecord()["dealId"], 0);
  for (const char* key :
       {"akTestK", "akTestDealCardCount", "akDebugRobotDealId", "akDebugPlayerDealId", "debugDealCardsOpen"}) {
    store(key, Json());
  }
}

TEST_F(CadenceTest, SheetShowsPlansTimesAndWeightsAsStored) {
  startCadence();
  const auto valueOf = [](const TestCadenceShowLayer& sheet, const std::string& name) {
    for (const auto& column : sheet.columns()) {
      for (const auto& [title, value] : column) {
        if (title == name) return value;
      }
    }
    return std::string("(none)");
  };
  Json record = service->getUserdata();
  service->setParams(cadencekey::lifetime("registerTime"), 0, record, {});
  service->setParams(cadencekey::lifetime("robotDealIdWeight"), Json::Object{{"11", 7}}, record, {});
  service->setUserdata(record);
  for (const std::optional<int> mode : {std::optional<int>(1), std::optional<int>(2), std::optional<int>()}) {
    service->setAbMode(2, mode);
    auto& sheet = open<TestCadenceShowLayer>();
    EXPECT_EQ(valueOf(sheet, "节奏AB方案："), mode == 1 ? "B" : "A");
    EXPECT_EQ(valueOf(sheet, "AI配置AB方案："), "A");
    EXPECT_EQ(valueOf(sheet, "注册时间："), "1970-01-01 08:00");
    EXPECT_EQ(valueOf(sheet, "首次充值时间："), "nil");
    EXPECT_EQ(valueOf(sheet, "**K系数："), "0") << "no parameter set yet";
    EXPECT_EQ(sheet.dealGrid()[1],
              (std::vector<std::string>{"节奏控制机器人发牌：", "0", "7", "0", "0", "-", "-", "-"}));
    EXPECT_EQ(sheet.dealGrid()[3][1], "0");
    sheet.close();
    driver().wait(0.5);
  }
  // The rooms follow the plan too: plan B keeps only its own rows.
  service->setRooms({{20301, 100, 203, 3, "A", 0}, {20311, 100, 203, 3, "B", 1}});
  service->setAbMode(2, 1);
  const std::vector<Json> rooms = cadenceui::roomList(false);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0]["roomId"], 20311);
}

}  // namespace
}  // namespace lumora
