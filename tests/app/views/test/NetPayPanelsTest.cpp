#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pay/BagManager.h"
#include "app/models/pay/GoodsManager.h"
#include "app/network/socket/SocketClient.h"
#include "app/network/socket/proto/Proto.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/controller/PayProtocal.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/pay/PaySuccessAlertLayer.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/layers/network/NetworkPanels.h"
#include "app/views/test/layers/pay/PayPanels.h"
#include "devserver/socket/SocketServer.h"
#include "support/SocketSchemas.h"

namespace lumora {
namespace {

using testing::HasSubstr;

TEST(TreeTextTest, WritesTablesAsIndentedLines) {
  const struct {
    const char* json;
    const char* text;
  } cases[] = {
      {"{}", "\n\"request\" = {\n}"},
      {"null", "\n\"request\" = nil"},
      {R"({"a": 1, "long": "x", "t": {"k": true}})",
       "\n\"request\" = {\n    \"a\"    = 1\n    \"long\" = \"x\"\n    \"t\" = {\n        \"k\" = true\n    }\n}"},
      {R"({"say": "he said \"hi\""})", "\n\"request\" = {\n    \"say\" = \"he said \"hi\"\"\n}"},
      {R"([0.5, 12345678901234567])", "\n\"request\" = {\n    1 = 0.5\n    2 = 1.2345678901235e+16\n}"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(nettree::tableToString(*Json::parse(row.json), "request"), row.text) << row.json;
  }
}

TEST(TreeTextTest, OrdersNumberKeysFirstThenTextsByteByByte) {
  std::vector<nettree::Key> keys{std::string("a"), 10.0, std::string("1a"), 2.0, std::string("10"), std::string("B")};
  std::sort(keys.begin(), keys.end(), nettree::keyLess);
  const std::vector<nettree::Key> expected{
      2.0, 10.0, std::string("10"), std::string("1a"), std::string("B"), std::string("a")};
  EXPECT_EQ(keys, expected);
  // A strict order: what once looped (2 < 10 < "1a" < 2) no longer does.
  EXPECT_FALSE(nettree::keyLess(std::string("1a"), 2.0));
  EXPECT_FALSE(nettree::keyLess(2.0, 2.0));
}

TEST(TestPayRowsTest, OffersTheRowsOfTheBuildsStore) {
  for (const bool appStore : {true, false}) {
    const auto rows = goodsRowsFor(appStore);
    EXPECT_FALSE(rows.empty());
    for (const GoodsClientRow& row : rows) EXPECT_NE(row.platform, appStore ? 1 : 2);
  }
}

TEST(TestPayRowsTest, PositionsWrapRoundTheCatalogueAndAnEmptyOneHasNone) {
  const struct {
    int64_t position;
    size_t count;
    std::optional<size_t> place;
  } cases[] = {{1, 3, 1}, {0, 3, 3}, {4, 3, 1}, {-2, 3, 1}, {-300001, 3, 2}, {7, 1, 1}, {1, 0, std::nullopt}};
  for (const auto& [position, count, place] : cases) {
    EXPECT_EQ(TestPayLayer::wrapPosition(position, count), place) << position << " of " << count;
  }
}

class NetPayPanelsTest : public DebugTest {
 protected:
  void SetUp() override { startDebug(); }

  /// The message of the newest bench answer.
  std::string lastMessage() {
    for (auto it = alertRoot().getAlertArr().rbegin(); it != alertRoot().getAlertArr().rend(); ++it) {
      if (auto* alert = dynamic_cast<NormalAlertLayer*>(it->get())) return alert->getConfig().msg;
    }
    return {};
  }
};

TEST_F(NetPayPanelsTest, MadeUpOrdersLeaveTheGoodsAsItWas) {
  const Goods goods = std::make_shared<const GoodsData>(
      GoodsData{.id = 7, .name = "礼包", .rmb = 6, .items = {{201, 60}, {201, 60, true}, {101, 500, true}}});
  const std::vector<GoodsItem> before = goods->getItems();
  const auto first = testPaySuccessOrder(goods).getAwardData();
  const auto second = testPaySuccessOrder(goods).getAwardData();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(goods->getItems(), before);
  EXPECT_EQ(first->items.size(), 1u);
  EXPECT_EQ(second->items.size(), 1u);
  EXPECT_EQ(second->firstItems.size(), 2u);
  EXPECT_EQ(second->vipItems.size(), 1u);
  EXPECT_EQ(testPaySuccessOrder(goods).getPrice(), 6);

  const auto failed = testPayFailureOrder(goods).getAwardData();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->items.size(), 3u);
  ASSERT_EQ(failed->firstItems.size(), 1u);
  EXPECT_EQ(failed->firstItems[0].count, 25000);
}

TEST_F(NetPayPanelsTest, SocketBenchShowsTheAnswerOfTheStandIn) {
  devserver::SocketServer socket{driver().clock(),
                                 {protoTexts().socket_c2s + std::string(test::kUserInfo), protoTexts().socket_s2c}};
  gSocketClient->addProto({.socket_c2s_map = {{"user_info", std::string(test::kUserInfo)}}});
  ASSERT_TRUE(gSocketClient->connect("127.0.0.1", socket.port()));
  for (int tick = 0; tick < 5 && !gSocketClient->isConnected(); ++tick) {
    socket.poll();
    driver().wait(SocketClient::kTick);
  }
  ASSERT_TRUE(gSocketClient->isConnected());

  driver().execute(R"(open TestProtocalSocketLayer {"entries": [{"name": "user_info", "request": {"uid": 5}}]})");
  driver().until("TestProtocalSocketLayer");
  driver().wait(0.5);
  driver().tap("user_info");
  for (int tick = 0; tick < 5 && lastMessage().empty(); ++tick) {
    socket.poll();
    driver().wait(SocketClient::kTick);
  }
  const std::string text = lastMessage();
  EXPECT_THAT(text, testing::StartsWith("\n\"request\" = {\n    \"uid\" = 5\n}\n\n\n\"response\" = {"));
  EXPECT_THAT(text, HasSubstr("\"nickname\" = \"stand-in\""));
  // Sibling keys in byte order, whatever the server sent first.
  EXPECT_LT(text.find("\"code\""), text.find("\"nickname\""));
  gSocketClient->close();
}

TEST_F(NetPayPanelsTest, BenchesShowNothingForARefusedSend) {
  driver().execute(R"(open TestProtocalSocketLayer {"entries": [{"name": "user_info", "request": {}}]})");
  driver().until("TestProtocalSocketLayer");
  driver().wait(0.5);
  driver().tap("user_info");
  driver().wait(1);
  EXPECT_EQ(lastMessage(), "");
}

TEST_F(NetPayPanelsTest, HttpBenchShowsTheRequestAndItsAnswer) {
  driver().execute(R"(open TestProtocalHttpLayer {"entries": [{"name": "getDiamond", "request": {}}]})");
  driver().until("TestProtocalHttpLayer");
  driver().wait(0.5);
  driver().tap("getDiamond");
  driver().wait(2);
  // The stand-in's balance: keys in byte order, their values lined up.
  EXPECT_EQ(lastMessage(),
            "\n\"request\" = {\n}\n\n\n\"response\" = {\n    \"actKey\"   = \"\"\n    \"diamond\"  = 0\n"
            "    \"rDiamond\" = 0\n}");
}

TEST_F(NetPayPanelsTest, PayLayerWrapsRoundTheCatalogue) {
  openPanel("TestPayLayer", "支付测试");
  auto& panel = driver().node<TestPayLayer>("TestPayLayer");
  const auto& all = gMgr->getGoodsManager().getGoodsDataDict();
  const Goods first = all.begin()->second;
  const Goods last = all.rbegin()->second;
  EXPECT_EQ(panel.currentGoods(), first);
  panel.step(-1);
  EXPECT_EQ(panel.currentGoods(), last);
  EXPECT_EQ(panel.nameLabel()->text(), last->getName() + "_" + std::to_string(last->getId()));
  panel.step(1);
  EXPECT_EQ(panel.currentGoods(), first);
  panel.step(1);
  EXPECT_EQ(panel.currentGoods(), std::next(all.begin())->second);
  panel.step(-3 * static_cast<int>(all.size()));
  EXPECT_EQ(panel.currentGoods(), std::next(all.begin())->second);
}

TEST_F(NetPayPanelsTest, PaySuccessTwiceGivesTheSameItems) {
  GoodsData flagged{.id = 12, .name = "首充礼包", .rmb = 6, .items = {{201, 60}, {201, 60, true}}};
  gMgr->getGoodsManager().setGoods(flagged);
  openPanel("TestPayAlertLayer", "支付弹框");
  driver().node<TestPayAlertLayer>("TestPayAlertLayer").picker()->getInput()->setText("12");
  std::vector<size_t> firstItems;
  for (int click = 0; click < 2; ++click) {
    driver().tap("TestPayAlertLayer/支付成功");
    driver().wait(0.5);
    auto* dialog = dynamic_cast<PaySuccessAlertLayer*>(alertRoot().getAlertArr().back().get());
    ASSERT_NE(dialog, nullptr);
    const auto award = dialog->getOrderData().getAwardData();
    ASSERT_TRUE(award);
    firstItems.push_back(award->firstItems.size());
    dialog->close();
    driver().wait(0.5);
  }
  EXPECT_EQ(firstItems, (std::vector<size_t>{1, 1}));
  EXPECT_EQ(gMgr->getGoodsManager().getGoodsWithId(12)->getItems(), flagged.items);
}

TEST_F(NetPayPanelsTest, BuyFailedNamesTheChosenGoodsAndAnUnknownIdKeepsTheDefault) {
  gMgr->getGoodsManager().setGoods(GoodsData{.id = 12, .name = "首充礼包", .rmb = 6});
  openPanel("TestPayAlertLayer", "支付弹框");
  TestPickerNode& picker = *driver().node<TestPayAlertLayer>("TestPayAlertLayer").picker();
  // Neither a huge number nor a fraction names a goods: the result buttons keep goods 12.
  for (const char* typed : {"1e308", "12.5", "12"}) {
    picker.getInput()->setText(typed);
    driver().tap("TestPayAlertLayer/购买失败");
    driver().wait(0.5);
    EXPECT_THAT(lastMessage(), HasSubstr("购买【首充礼包】失败")) << typed;
    closeAllButPanels();
  }
  picker.getInput()->setText("1e308");
  driver().tap("TestPayAlertLayer/金币不足");
  driver().wait(0.5);
  EXPECT_NE(lastMessage(), "") << "the default goods of the shortfall";
}

TEST_F(NetPayPanelsTest, BuyingFromTheCatalogueTakesEachGoodsItsWayAndLeavesItAsItWas) {
  openPanel("TestPayLayer", "支付测试");
  auto& panel = driver().node<TestPayLayer>("TestPayLayer");
  Goods forDiamonds, forMoney;
  for (const auto& [id, goods] : gMgr->getGoodsManager().getGoodsDataDict()) {
    if (!forDiamonds && goods->isSoldForDiamonds() && !goods->isSoldForMoney()) forDiamonds = goods;
    if (!forMoney && goods->isSoldForMoney()) forMoney = goods;
  }
  ASSERT_TRUE(forDiamonds && forMoney);
  const auto choose = [&](const Goods& goods) {
    panel.itemPickerDidChangeValue(*panel.findViewByName<TestPickerNode>("picker"),
                                   Json::Object{{"id", goods->getId()}, {"name", goods->getName()}});
    ASSERT_EQ(panel.currentGoods(), goods);
  };
  const std::vector<GoodsItem> diamondItems = forDiamonds->getItems();
  choose(forDiamonds);
  driver().tap("TestPayLayer/btnBuy");
  driver().wait(0.5);
  EXPECT_TRUE(driver().shows("GoodsBuyAlertLayer")) << "a diamond price asks for confirmation";
  closeAllButPanels();
  EXPECT_EQ(forDiamonds->getItems(), diamondItems);

  // A money price goes to the pay flow of the scene, which the home scene carries only when given one.
  app->getController()->attachPayProtocal();
  const std::vector<GoodsItem> moneyItems = forMoney->getItems();
  choose(forMoney);
  const size_t dialogs = alertRoot().getAlertArr().size();
  driver().tap("TestPayLayer/btnBuy");
  driver().wait(0.5);
  EXPECT_GT(alertRoot().getAlertArr().size(), dialogs) << "the pay flow's first step";
  EXPECT_EQ(forMoney->getItems(), moneyItems);
}

TEST_F(NetPayPanelsTest, PayAlertStepsThroughItsRows) {
  openPanel("TestPayAlertLayer", "支付弹框");
  auto& panel = driver().node<TestPayAlertLayer>("TestPayAlertLayer");
  const auto& rows = panel.rows();
  ASSERT_GE(rows.size(), 2u);
  const auto shown = [&] { return panel.picker()->getId().value_or(""); };
  EXPECT_EQ(shown(), std::to_string(rows[0].id));
  panel.selectPrevious();
  EXPECT_EQ(shown(), std::to_string(rows[0].id)) << "nothing comes before the first row";
  panel.selectNext();
  EXPECT_EQ(shown(), std::to_string(rows[1].id));
  panel.selectPrevious();
  EXPECT_EQ(shown(), std::to_string(rows[0].id));
}

TEST_F(NetPayPanelsTest, PayLayerSendsOnlyANonZeroDiamondAmount) {
  openPanel("TestPayLayer", "支付测试");
  const auto& added = gMgr->getBagManager().getAddedItems();
  const size_t before = added.size();
  for (const char* text : {"abc", "0", "", "0.5"}) {
    typeInto("TestPayLayer/inputDiamond", text);
    driver().tap("TestPayLayer/btnAddDiamond");
  }
  EXPECT_EQ(added.size(), before);
  typeInto("TestPayLayer/inputDiamond", "-30");
  driver().tap("TestPayLayer/btnAddDiamond");
  ASSERT_EQ(added.size(), before + 1);
  EXPECT_EQ(added.back(), (GoodsItem{.id = 201, .count = -30}));
}

TEST_F(NetPayPanelsTest, LoginButtonsDriveTheOlderLogin) {
  openPanel("TestLoginLayer", "登录接口");
  LoginManager& login = gMgr->getLoginManager();
  // A reconnection is refused while a login runs, and the connection's end drops that login.
  login.legacy().setIsLogining(true);
  driver().tap("TestLoginLayer/重新连接");
  driver().wait(0.5);
  EXPECT_TRUE(login.legacy().getIsLogining());
  driver().tap("TestLoginLayer/断开连接");
  EXPECT_FALSE(login.legacy().getIsLogining());
  EXPECT_FALSE(login.getIsLogin());
  EXPECT_FALSE(gSocketClient->isConnected());
  // The older login server refuses everything here: the other buttons break nothing.
  for (const char* button : {"注册", "登录", "长连接", "重新连接"}) {
    driver().tap(std::string("TestLoginLayer/") + button);
    driver().wait(0.5);
  }
  EXPECT_TRUE(driver().shows("TestLoginLayer"));
}

TEST_F(NetPayPanelsTest, ClearingTheTimingsStoresAnEmptyTable) {
  driver().execute(R"(open TestSocketRequestTimeLayer {"socketRequestTimes": {"a": {"name": "a", "clock": 0.5,
      "count": 0, "maxClock": 0.5, "minClock": 0.5, "totalClock": 0.5}}})");
  driver().until("TestSocketRequestTimeLayer");
  auto& panel = driver().node<TestSocketRequestTimeLayer>("TestSocketRequestTimeLayer");
  ASSERT_EQ(panel.records().size(), 1u);
  // No requests measured: no average to divide out.
  EXPECT_THAT(TestSocketRequestTimeLayer::figuresText(panel.records()[0]), HasSubstr("平均耗时: 0.000000"));
  driver().tap("TestSocketRequestTimeLayer/btnClear");
  EXPECT_TRUE(panel.records().empty());
  EXPECT_EQ(gUserDefaultMgr->getValueForKey(Key<Json>{"socketRequestTimes"}), Json(Json::Object{}));
  panel.close();
  driver().wait(0.5);
  openPanel("TestSocketRequestTimeLayer", "Socket耗时");
  EXPECT_TRUE(driver().node<TestSocketRequestTimeLayer>("TestSocketRequestTimeLayer").records().empty());
}

}  // namespace
}  // namespace lumora
