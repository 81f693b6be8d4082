/*
 * Checks the shop from its tabs and goods to rebates, red points, coupons and orders, using the
 * managers that gMgr holds for the whole game. The managers share state: an order holds a coupon
 * of the bag until it is answered, and the shop's red point depends on what was paid before.
 * Server answers are mostly handed straight to the store's response methods, so no connection is
 * needed. Coupon values and the prices compared with them are in fen, and what depends on time
 * follows the test clock.
 */
#include "app/models/pay/BagManager.h"
#include "app/models/pay/GameServerPort.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/store/StoreManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::Optional;

class ShopTest : public ModelTest {
 protected:
  StoreManager& store() { return gMgr->getStoreManager(); }
  BagManager& bag() { return gMgr->getBagManager(); }
  PayManager& pay() { return gMgr->getPayManager(); }

  // The item must exist in the configuration, since the result of the lookup is dereferenced
  // unchecked.
  Coupon addCoupon(int64_t itemId, int64_t fen) {
    return bag().addCoupon(*gMgr->getItemManager().getItemConfigDataWithId(itemId), fen);
  }
};

TEST_F(ShopTest, OutsideReviewTheShopHasItsFourTabsAndTheEquipmentPagesInOrder) {
  std::vector<std::pair<int64_t, int64_t>> tabs;
  for (const StoreTabData& tab : store().getTabDataArr()) tabs.emplace_back(tab.tid, tab.seq);
  // The pairs are tab id and sequence number; the numbers have gaps, and only their order counts.
  EXPECT_THAT(tabs, ElementsAre(std::pair(1, 2), std::pair(2, 3), std::pair(3, 6), std::pair(4, 7)));
  std::vector<int64_t> pages;
  for (const StoreTabData& page : store().getSubTabDataArrByTabId(4)) pages.push_back(page.tid);
  EXPECT_THAT(pages, ElementsAre(401, 402, 403, 404, 405, 406));
  // Seat props are off: of the props pages only the experience page is left.
  EXPECT_EQ(store().getSubTabDataArrByTabId(3).size(), 1u);
  // Goods that the catalogue lacks are skipped; the diamond tab's goods come in their order.
  std::vector<int64_t> diamonds;
  for (const Goods& goods : store().getGoodsDataArrWithTid(2)) diamonds.push_back(goods->id);
  // The configured order decides, not the id, which here runs downwards.
  EXPECT_THAT(diamonds, ElementsAre(224, 223, 222, 221));
  EXPECT_TRUE(store().getGoodsDataArrWithTid(std::nullopt).empty());
}

TEST_F(ShopTest, RebateTitlesAreTimesAboveAHundredAndPercentBelow) {
  // Above 100 the value is divided by 100 and trailing zeros are dropped, so 150 gives 1.5 times.
  // Exactly 100 is still a percentage, and 0 has no title at all.
  const struct {
    double value;
    std::optional<std::string> title;
  } cases[] = {{200, "2倍"}, {150, "1.5倍"}, {101, "1.01倍"}, {100, "100%"}, {50, "50%"}, {0, std::nullopt}};
  for (const auto& [value, title] : cases) EXPECT_EQ(store().getRebateTitle(value), title) << value;
}

TEST_F(ShopTest, TheServersTipsTakeTheTitleLiterallyAndNothingElseOfThemIsAFormat) {
  EXPECT_EQ(store().getRebateHomeRedPointTitle(), std::nullopt);
  store().responseShopRebateGetInfo(
      200, Json::Object{{"hallMallTips", "充值返利%s，100%%到账 %d %n %s"}, {"mallTips", "%s"}, {"buffTimes", 150}});
  // Only the first %s is replaced, by the title for 150. The doubled percent sign, %d, %n and the
  // second %s stay as sent, which they would not if the tip went through a format function.
  EXPECT_THAT(store().getRebateHomeRedPointTitle(), Optional(std::string("充值返利1.5倍，100%%到账 %d %n %s")));
  EXPECT_EQ(store().getPayRebateRedPointTitle(), std::nullopt);
  const auto& tabs = store().getTabDataArr();
  EXPECT_TRUE(tabs.at(0).hasRedPoint);
  EXPECT_EQ(tabs.at(0).redBubble, "1.5倍");
  EXPECT_EQ(tabs.at(1).redBubble, "1.5倍");
  EXPECT_FALSE(tabs.at(2).hasRedPoint);
  // A refusal changes nothing.
  store().responseShopRebateGetInfo(500, Json::Object{{"buffTimes", 300}});
  // The refused answer carried 300, so a value of 150 shows that its body was ignored.
  EXPECT_EQ(store().getRebateValue(), 150);
}

// The free package goes before the rebate, and the rebate before the first-purchase double. Each
// step below adds a stronger reason, and receiving the package brings the rebate back.
TEST_F(ShopTest, TheRedPointNamesTheFirstReasonThatHolds) {
  EXPECT_EQ(store().getIsHasUnread(), std::pair(false, std::optional<std::string>()));
  login();
  // The day of registering is day 1: a week of first-purchase doubles, while the diamond goods are still unpaid.
  const struct {
    int day;
    bool shown;
  } days[] = {{1, true}, {7, true}, {8, false}};
  for (const auto& [day, shown] : days) {
    // Moves the registration back instead of the clock. Day 7 means registered 6 days ago and
    // still shows the double; at 7 full days, day 8, it ends.
    setValue(kRegisterTime, ZyTime::GetCurrentTime() - int64_t{day - 1} * 24 * 3600);
    const auto [flag, text] = store().getIsHasUnread();
    EXPECT_EQ(flag, shown) << day;
    EXPECT_EQ(text, shown ? std::optional<std::string>("首次双倍") : std::nullopt) << day;
  }
  // The loop ended on day 8, so the double is no longer a reason and the rebate stands alone.
  store().responseShopRebateGetInfo(200, Json::Object{{"hallMallTips", "返利%s"}, {"buffTimes", 50}});
  EXPECT_EQ(store().getIsHasUnread().second, "返利50%");
  store().setFreePackageOpen(true);
  EXPECT_EQ(store().getIsHasUnread().second, "免费金币");
  store().setDidReceiveFreePackageGoods(true);
  EXPECT_EQ(store().getIsHasUnread().second, "返利50%");
}

TEST_F(ShopTest, ARebateFromTheServerIsNoneBelowZeroAndItsGiftStaysFinite) {
  store().responseShopRebateGetInfo(200, Json::Object{{"hallMallTips", "返利%s"}, {"buffTimes", -50}});
  // A negative rebate becomes 0, which has no title and so no red point.
  EXPECT_EQ(store().getRebateValue(), 0);
  EXPECT_EQ(store().getRebateHomeRedPointTitle(), std::nullopt);

  GoodsData goods{.items = {{.id = 101, .count = 1e300}}, .isRebate = true};
  // 1e300 times 1e308 is far beyond the range of a double and would become infinite, so the gift
  // has to be limited to kAmountLimit.
  store().responseShopRebateGetInfo(200, Json::Object{{"buffTimes", 1e308}});
  const std::optional<ItemData> gift = store().getRebateGiftItemData(&goods);
  ASSERT_TRUE(gift);
  EXPECT_TRUE(std::isfinite(gift->count) && gift->count <= kAmountLimit) << gift->count;
}

TEST_F(ShopTest, TheRebateIsAskedForAgainWhenItEnds) {
  // Takes the place of the game server: it notes the message and the uid and never calls the
  // reply, so no answer can set a new time by itself.
  struct Recorder : GameServerLink {
    SendResult sendGameServer(const Owner&, std::string_view message, Json params, Reply) override {
      sent.emplace_back(std::string(message), params["uid"].integer().value_or(0));
      return {};
    }
    std::vector<std::pair<std::string, int64_t>> sent;
  } server;
  setGameServerLink(&server);
  setValue(kPid, 4242);
  const int64_t now = ZyTime::GetCurrentTime();
  // buffTimestamp is the moment the rebate ends. 59 seconds later nothing may have been sent; 2
  // more pass the end at 60 and bring the one request.
  store().responseShopRebateGetInfo(200, Json::Object{{"buffTimes", 150}, {"buffTimestamp", now + 60}});
  advance(59, 1);
  EXPECT_TRUE(server.sent.empty());
  advance(2, 1);
  EXPECT_THAT(server.sent, ElementsAre(std::pair(std::string("shopping_rebate_get_info"), int64_t{4242})));
  // A later answer whose rebate has already ended drops the pending ask.
  store().responseShopRebateGetInfo(200, Json::Object{{"buffTimestamp", ZyTime::GetCurrentTime() + 60}});
  store().responseShopRebateGetInfo(200, Json::Object{{"buffTimestamp", ZyTime::GetCurrentTime() - 1}});
  advance(120, 1);
  // 120 seconds go well past the end named by the first of the two answers, so its pending request
  // must have been dropped. An end already in the past causes no request either.
  EXPECT_EQ(server.sent.size(), 1u);
  // The recorder is a local variable, so the link has to be removed before it goes out of scope.
  setGameServerLink(nullptr);
}

TEST_F(ShopTest, RequestsNeedTheirArgumentsAndAreRefusedWithoutAGameServer) {
  const SendResult missing = store().requestBuyGoods(std::nullopt, 221);
  EXPECT_FALSE(missing.sent);
  EXPECT_EQ(missing.message, "参数错误");
  // With its arguments complete, the request gets as far as the check for a server. The missing
  // goods tab above was refused before that check.
  const SendResult refused = store().requestBuyGoods(1, 221);
  EXPECT_FALSE(refused.sent);
  EXPECT_EQ(refused.message, kGameServerNotConnected);
  EXPECT_EQ(store().requestShopRebateGetInfo(std::nullopt).message, "参数错误");
}

TEST_F(ShopTest, TheFreePackageIsOfferedOnceADay) {
  EXPECT_EQ(store().getFreePackageGoodsData(), nullptr);
  store().setFreePackageOpen(true);
  ASSERT_NE(store().getFreePackageGoodsData(), nullptr);
  EXPECT_EQ(store().getFreePackageGoodsData()->id, -2);
  // The refusal as already received counts as taken today, just as an award would.
  store().responseGetFreePackageAward(StoreManager::kFreePackageAlreadyReceived, {});
  EXPECT_EQ(store().getFreePackageGoodsData(), nullptr);
  // Forgets the values kept for today, as a new day does; that the package is open is remembered
  // elsewhere and stays.
  gTodayMgr->testClear();
  EXPECT_NE(store().getFreePackageGoodsData(), nullptr);
}

TEST_F(ShopTest, TheBagOffersTheLargestFreeCouponBelowThePrice) {
  const Coupon five = addCoupon(7401, 500);
  const Coupon ten = addCoupon(7402, 1000);
  EXPECT_EQ(bag().getCouponItemDataWithPrice(3000), ten);
  // A coupon must be worth less than the price, not the same: the one of 1000 fen would bring a
  // price of 1000 down to nothing, so the one of 500 is offered.
  EXPECT_EQ(bag().getCouponItemDataWithPrice(1000), five);
  EXPECT_EQ(bag().getCouponItemDataWithPrice(0), nullptr);
  // A coupon held by an order is offered to no other, until the order lets it go.
  ASSERT_TRUE(bag().lockCoupon(*ten, "order-1"));
  EXPECT_FALSE(bag().lockCoupon(*ten, "order-2"));
  // With the coupon of 1000 held by order-1, the next largest takes its place.
  EXPECT_EQ(bag().getCouponItemDataWithPrice(3000)->bid, five->bid);
  bag().addCouponUnlockOrder("order-1");
  EXPECT_EQ(bag().getCouponItemDataWithPrice(3000)->bid, ten->bid);
}

TEST_F(ShopTest, AnOrderIsAnsweredOnceAndItsCouponIsSpentOnlyBySuccess) {
  const Goods goods = gMgr->getGoodsManager().getGoodsWithId(222);
  const Coupon coupon = addCoupon(7401, 500);
  const Heard results(EVENT_PAY_RESULT);
  const PayStart start = pay().payGoods(goods, PayType::kTestUnknown, "测试", "order-9", coupon);
  ASSERT_TRUE(start.ok);
  // The same order number is refused a second time while the first order is still open.
  EXPECT_FALSE(pay().payGoods(goods, PayType::kTestUnknown, "测试", "order-9", coupon).ok);
  pay().answerOrder("order-9", OrderStatus::kSuccess);
  pay().answerOrder("order-9", OrderStatus::kSuccess);
  // The repeated answer finds the order closed and sends no second event, so its goods cannot be
  // given twice.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_THAT(results.back().order.getAwardData()->firstItems, testing::SizeIs(1));
  EXPECT_TRUE(bag().getCoupons().empty());
  EXPECT_TRUE(pay().hasPaid(222));
  // The money types refuse on a desktop, at once and with an order to show.
  const PayStart refused = pay().payGoods(goods, PayType::kAlipay, "测试", "", nullptr);
  EXPECT_FALSE(refused.ok);
  // Even a refusal at once returns an order, whose status tells the interface what to show.
  ASSERT_TRUE(refused.order);
  EXPECT_EQ(refused.order->getStatus(), OrderStatus::kCallPayFailed);
}

}  // namespace
}  // namespace lumora
