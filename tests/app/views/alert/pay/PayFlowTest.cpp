/*
 * Drives purchases from buyGoods() through the confirmation and the payment to the dialog that
 * shows the result, and checks the dialogs, grids and coupon badge met on the way. The fixture's
 * buy() gets past the real-name form and leaves the confirmation for the test to press; after that
 * the test must wait long enough for the payment to answer or be given up. Bag, orders and levels
 * live in the managers behind gMgr, while coupon locks go to a CouponLockServer. Tests that loop
 * over cases pop all alerts between rounds, because dialogs are looked up by id or name.
 */
#include "app/models/pay/BagManager.h"
#include "app/models/pay/GameServerPort.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/pay/VipManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/button/CouponButtonProtocal.h"
#include "app/uikit/controller/PayProtocal.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/pay/GoodsBuyAlertLayer.h"
#include "app/views/alert/pay/PayFailAlertLayer.h"
#include "app/views/alert/pay/PaySuccessAlertLayer.h"
#include "app/views/public/AlertFrameNode.h"
#include "app/views/public/GoldDropAnimateNode.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "support/Heard.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

// The button that accepts; btnLeft of the same dialog refuses and cancels the purchase.
constexpr std::string_view kConfirmation = "NormalAlertLayer/btnRight";

/// Answers the coupon lock with a code of the test's choice, and otherwise refuses as the shipped game does.
struct CouponLockServer : GameServerLink {
  // The request is recorded before anything is decided, so refused ones appear in requests too.
  // When a code is set, reply runs inside this call, before the send returns, so the caller must
  // be ready for its answer at once. A refused request never calls reply.
  SendResult sendGameServer(const Owner& /*owner*/, std::string_view request, Json params, Reply reply) override {
    requests.emplace_back(request);
    if (request != "backpack_coupon_lock_order" || !code) return {false, kGameServerNotConnected};
    lockedOrder = params["orderId"].string().value_or("");
    reply(*code, {});
    return {};
  }

  // While this is unset the lock request is refused as not connected, which is how a test plays a
  // missing game server.
  std::optional<int> code;
  // Holds the order of the latest answered lock request; a refused request leaves it as it was.
  std::string lockedOrder;
  std::vector<std::string> requests;
};

class PayFlowTest : public UiTest {
 protected:
  PayFlowTest() : pay(controller().attachPayProtocal()) { setGameServerLink(&server); }
  // The link is a plain pointer to a member of this fixture, so it has to be taken back here,
  // before server is destroyed.
  ~PayFlowTest() override { setGameServerLink(nullptr); }

  // Catalogue goods are shared and const, so other pay types go into a copy with a new pointer.
  // Without payTypes the catalogue's own pointer comes back, and tests can compare it with the
  // goods an event carries. The id must exist if payTypes are given, as the entry is dereferenced.
  Goods goods(int64_t id, std::vector<int> payTypes = {}) {
    Goods found = gMgr->getGoodsManager().getGoodsWithId(id);
    if (payTypes.empty()) return found;
    GoodsData changed = *found;
    changed.supportPayTypes = payTypes;
    changed.recommendPayTypes = payTypes;
    return std::make_shared<const GoodsData>(std::move(changed));
  }

  /// The player is not attested: the real-name form comes first, once; leaving it goes on with the purchase.
  void buy(const Goods& bought, bool quick = true, const Coupon& coupon = nullptr) {
    controller().buyGoods(bought, quick, "测试", coupon);
    game.wait(0.2);
    // The form is absent from later purchases in the same test, so a missing one is simply passed
    // over.
    if (AlertLayerBase* form = alertRoot().getAlertLayerWithId(AlertId::kAttest)) form->close();
    game.wait(0.5);
  }

  bool shows(AlertId id) { return alertRoot().getAlertLayerWithId(id) != nullptr; }

  // fen is a hundredth of a yuan: 1000 makes the coupon that dialogs call 10元. The item id must be
  // configured, since the lookup is dereferenced unchecked.
  Coupon addCoupon(int64_t itemId, int64_t fen) {
    return gMgr->getBagManager().addCoupon(*gMgr->getItemManager().getItemConfigDataWithId(itemId), fen);
  }

  PayProtocal& pay;
  CouponLockServer server;
};

TEST_F(PayFlowTest, ATestPayTypeIsAlwaysConfirmedAndAcceptedOnceItPaysToSuccess) {
  const Heard<Goods> done(EVENT_DID_PAY_SUCCESSFUL_AND_DONE);
  const Goods gold = goods(201);
  buy(gold, /*quick=*/true);
  ASSERT_TRUE(shows(AlertId::kRechargeSecondaryConfirmation));
  EXPECT_FALSE(shows(AlertId::kAttest));
  press(kConfirmation);
  EXPECT_FALSE(shows(AlertId::kRechargeSecondaryConfirmation));
  game.wait(1);
  ASSERT_TRUE(shows(AlertId::kPaySuccessAlert));
  // Accepting must not bring the confirmation up a second time when the payment completes.
  EXPECT_FALSE(shows(AlertId::kRechargeSecondaryConfirmation));
  EXPECT_THAT(pay.getAwaitedOrderIds(), testing::IsEmpty());
  press("PaySuccessAlertLayer/btnClose");
  EXPECT_FALSE(shows(AlertId::kPaySuccessAlert));
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done.back(), gold);
}

TEST_F(PayFlowTest, RefusingTheConfirmationCancelsThePurchase) {
  const Heard<Goods> cancelled(EVENT_DID_CANCEL_PAY);
  const Goods gold = goods(201);
  buy(gold);
  press("NormalAlertLayer/btnLeft");
  EXPECT_EQ(alertRoot().getAlertArr().size(), 0u);
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(cancelled.back(), gold);
}

TEST_F(PayFlowTest, ThePickerKeepsAPayTypeTheDeviceLacksAndGoesOnWithOneItHas) {
  const Heard<Goods> cancelled(EVENT_DID_CANCEL_PAY);
  const Goods gold = goods(201);
  // Both rounds first try type 2, which the device lacks and which leaves the picker open. The
  // first round then pays with type 32, the second closes the picker.
  for (const bool closes : {false, true}) {
    Weak<AlertLayerBase> picker = pay.showPayTypePicker(gold, "测试");
    game.wait(0.3);
    ASSERT_TRUE(picker);
    press("PayTypePickerLayer/cellPayType2");
    EXPECT_TRUE(toasts("您的设备不支持支付宝"));
    // A closed picker may already be destroyed, so the weak pointer is tested before each look at
    // its visibility.
    EXPECT_TRUE(picker && picker->isVisible());
    if (closes) {
      press("PayTypePickerLayer/btnClose");
      EXPECT_FALSE(picker && picker->isVisible());
      EXPECT_THAT(cancelled, testing::ElementsAre(gold));
      break;
    }
    press("PayTypePickerLayer/cellPayType32");
    EXPECT_FALSE(picker && picker->isVisible());
    // A test type is always confirmed first.
    EXPECT_TRUE(shows(AlertId::kRechargeSecondaryConfirmation));
    EXPECT_TRUE(cancelled.empty());
    // Clearing the alerts this way must not count as a cancelled purchase: the second round
    // expects exactly one entry in cancelled, the one from btnClose.
    alertRoot().popAllAlertLayer(true);
    game.wait(0.3);
  }
}

TEST_F(PayFlowTest, AFailedPaymentOffersARetryThatAsksAgain) {
  buy(goods(201, {PayType::kTestFail}));
  press(kConfirmation);
  game.wait(1);
  ASSERT_TRUE(shows(AlertId::kPayFailed));
  // The goods has a single pay type, so there is no other way to offer on the left; the right
  // button retries.
  EXPECT_FALSE(game.shows("PayFailAlertLayer/btnLeft"));
  press("PayFailAlertLayer/btnRight");
  EXPECT_FALSE(shows(AlertId::kPayFailed));
  EXPECT_TRUE(shows(AlertId::kRechargeSecondaryConfirmation));
}

TEST_F(PayFlowTest, ACouponInUseFailsThePurchaseAndLeavesTheBag) {
  const Coupon coupon = addCoupon(7402, 1000);
  server.code = PayProtocal::kCouponInUse;
  buy(goods(222, {PayType::kTestSuccess}), true, coupon);
  press(kConfirmation);
  ASSERT_TRUE(shows(AlertId::kPayFailed));
  EXPECT_TRUE(game.shows("PayFailAlertLayer/text=购买【300钻石】失败：10元优惠券已被使用"));
  // The used coupon stays in the list with a count of 0, so code that walks getCoupons() has to
  // look at the count. The lookup by price already passes over it.
  EXPECT_EQ(gMgr->getBagManager().getCoupons().at(0)->item.count, 0);
  EXPECT_EQ(gMgr->getBagManager().getCouponItemDataWithPrice(3000), nullptr);
}

TEST_F(PayFlowTest, ALockedCouponIsReleasedWhenThePaymentFailsOrIsNeverAnswered) {
  server.code = 200;
  // The first type answers with a failure, the second never answers. Both have to end with the
  // coupon free and no order awaited.
  for (const int payType : {PayType::kTestFail, PayType::kTestUnknown}) {
    BagManager& bag = gMgr->getBagManager();
    const Coupon chosen = addCoupon(7401, 500);
    buy(goods(222, {payType}), true, chosen);
    press(kConfirmation);
    ASSERT_FALSE(server.lockedOrder.empty());
    // The bag holds the coupon for the order, as the server does.
    ASSERT_TRUE(bag.lockCoupon(*chosen, server.lockedOrder));
    // An unanswered payment ends only by its timeout, so that round waits one second beyond it;
    // the failing type needs no more than a second.
    game.wait(payType == PayType::kTestUnknown ? PayProtocal::kPayAnswerTimeout + 1 : 1);
    // Running out of time opens no failure dialog, since the outcome is unknown rather than
    // failed.
    EXPECT_EQ(shows(AlertId::kPayFailed), payType == PayType::kTestFail) << payType;
    // Found by bid because chosen is the object from before the lock and need not be the one the
    // bag holds now. By the second round the bag also has the first round's coupon, so position
    // would not tell them apart.
    const auto held = std::ranges::find(bag.getCoupons(), chosen->bid, [](const Coupon& c) { return c->bid; });
    ASSERT_NE(held, bag.getCoupons().end());
    EXPECT_FALSE((*held)->lockedBy) << payType;
    EXPECT_THAT(pay.getAwaitedOrderIds(), testing::IsEmpty());
    // A word that comes after the payment was given up is not a second purchase.
    gMgr->getPayManager().answerOrder(server.lockedOrder, OrderStatus::kSuccess);
    game.wait(0.3);
    EXPECT_FALSE(shows(AlertId::kPaySuccessAlert));
    alertRoot().popAllAlertLayer(true);
    game.wait(0.3);
  }
}

TEST_F(PayFlowTest, EachAwaitedPaymentIsGivenUpOnItsOwnAndShowsItsOwnResult) {
  server.code = 200;
  BagManager& bag = gMgr->getBagManager();
  PayManager& payments = gMgr->getPayManager();
  // Starts a payment that no one answers, and waits until its loading layer has gone; gives its order id.
  const auto startUnanswered = [&](int64_t goodsId, const Coupon& coupon) {
    const std::vector<std::string> before = pay.getAwaitedOrderIds();
    buy(goods(goodsId, {PayType::kTestUnknown}), true, coupon);
    press(kConfirmation);
    game.wait(3);
    std::vector<std::string> started;
    // set_difference works only on sorted ranges, so this relies on getAwaitedOrderIds() giving
    // the ids in ascending order. What remains is the one order that was added since before was
    // read.
    std::ranges::set_difference(pay.getAwaitedOrderIds(), before, std::back_inserter(started));
    EXPECT_EQ(started.size(), 1u) << goodsId;
    // An empty id lets the test report its failure instead of reading the front of an empty
    // vector.
    return started.empty() ? std::string() : started.front();
  };
  const Coupon coupon = addCoupon(7402, 1000);
  const std::string first = startUnanswered(222, coupon);
  // Only this purchase uses a coupon, so the two that follow send no lock request that would
  // overwrite lockedOrder.
  EXPECT_EQ(first, server.lockedOrder);
  // A coupon held by an open order is not offered for another purchase, although it has not been
  // spent.
  EXPECT_EQ(bag.getCouponItemDataWithPrice(3000), nullptr);
  const std::string second = startUnanswered(201, nullptr);
  const std::string third = startUnanswered(300, nullptr);

  // An answer to an order that is not the last one started shows its own dialog.
  payments.answerOrder(second, OrderStatus::kSuccess);
  game.wait(0.5);
  const auto* success = dynamic_cast<const PayOrderDialog*>(alertRoot().getAlertLayerWithId(AlertId::kPaySuccessAlert));
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->getOrderData().getOrderId(), second);
  alertRoot().popAllAlertLayer(true);

  // The first runs out while the third still waits, and lets its coupon go.
  game.wait(PayProtocal::kPayAnswerTimeout - 9.5);
  EXPECT_TRUE(toasts("支付结果未知，请稍后查看"));
  EXPECT_THAT(pay.getAwaitedOrderIds(), testing::ElementsAre(third));
  EXPECT_FALSE(payments.isPaying(first));
  const Coupon freed = bag.getCouponItemDataWithPrice(3000);
  ASSERT_NE(freed, nullptr);
  EXPECT_EQ(freed->bid, coupon->bid);

  // Takes the third payment from about T - 6 to T + 4, so it has now run out as well.
  game.wait(10);
  EXPECT_THAT(pay.getAwaitedOrderIds(), testing::IsEmpty());
  EXPECT_FALSE(payments.isPaying(third));
}

TEST_F(PayFlowTest, AGoodsFirstPurchaseGiftComesOnceAlsoOverARestart) {
  const Goods diamonds = goods(GoodsManager::kDefaultDiamondGoodsId);
  ASSERT_TRUE(gMgr->getGoodsManager().isHaveFirstGift(*diamonds));
  buy(diamonds);
  press(kConfirmation);
  game.wait(1);
  const auto* success = dynamic_cast<const PayOrderDialog*>(alertRoot().getAlertLayerWithId(AlertId::kPaySuccessAlert));
  ASSERT_NE(success, nullptr);
  // The gift is kept in firstItems, apart from the goods' ordinary items, so a repeat purchase can
  // be told by that list alone.
  EXPECT_THAT(success->getOrderData().getAwardData()->firstItems, testing::SizeIs(1));

  game.restart();
  // gMgr may be null while the game comes up again, so the condition tests it first. Managers must
  // be fetched anew after this point, as references taken earlier belong to the previous run.
  game.waitFor("the login", [] { return gMgr && gMgr->getLoginManager().getIsLogin(); });
  EXPECT_FALSE(gMgr->getGoodsManager().isHaveFirstGift(*goods(GoodsManager::kDefaultDiamondGoodsId)));
  // Listening starts after the restart, so the first purchase cannot be among the results.
  const Heard results(EVENT_PAY_RESULT);
  // Goes straight to the PayManager, with no form or confirmation in between, so the result is
  // read from the event and not from a dialog.
  ASSERT_TRUE(gMgr->getPayManager()
                  .payGoods(goods(GoodsManager::kDefaultDiamondGoodsId), PayType::kTestSuccess, "测试", "", nullptr)
                  .ok);
  game.wait(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results.back().order.getStatus(), OrderStatus::kSuccess);
  EXPECT_THAT(results.back().order.getAwardData()->firstItems, testing::IsEmpty());

  // Another player who logs in on this device meanwhile has paid for nothing, whatever this run remembers.
  gMgr->getPetManager().clearLocalData();
  setValue(kPid, getValue(kPid) + 1);
  EXPECT_TRUE(gMgr->getGoodsManager().isHaveFirstGift(*goods(GoodsManager::kDefaultDiamondGoodsId)));
}

TEST_F(PayFlowTest, WhereTheRealNameIsRequiredEveryAttemptAsksForItAgain) {
  // The parameter has to be in place before buyGoods(), which decides by it which real-name form
  // to raise.
  gParamsManager->saveParams(1, *Json::parse(R"({"certificationNeedInPay": {"0": "1"}})"));
  // buy() is not used here because it closes the optional kAttest form, while this purchase raises
  // kCertificationWarming.
  controller().buyGoods(goods(201, {PayType::kTestFail}), true, "测试");
  game.wait(0.3);
  ASSERT_TRUE(shows(AlertId::kCertificationWarming));
  alertRoot().getAlertLayerWithId(AlertId::kCertificationWarming)->close();
  game.wait(0.3);
  // Leaving the required form fails the purchase, where leaving the optional one lets it go on.
  // The retry below therefore has to come back to the form and not to the payment.
  ASSERT_TRUE(shows(AlertId::kPayFailed));
  EXPECT_TRUE(game.shows("PayFailAlertLayer/text=购买【10万金币】失败：未实名认证"));
  press("PayFailAlertLayer/btnRight");
  game.wait(0.3);
  EXPECT_FALSE(shows(AlertId::kPayFailed));
  EXPECT_TRUE(shows(AlertId::kCertificationWarming));
  EXPECT_FALSE(shows(AlertId::kAttest));
}

TEST_F(PayFlowTest, WithoutAGameServerACouponPurchaseStopsAndLeavesNothingOpen) {
  const Coupon coupon = addCoupon(7401, 500);
  buy(goods(222, {PayType::kTestSuccess}), true, coupon);
  press(kConfirmation);
  // server.code was never set, so the single lock request is refused. The purchase stops there
  // with neither a success nor a failure dialog, and the coupon stays unlocked.
  EXPECT_THAT(server.requests, testing::ElementsAre("backpack_coupon_lock_order"));
  EXPECT_EQ(alertRoot().getAlertArr().size(), 0u);
  EXPECT_FALSE(gMgr->getBagManager().getCoupons().at(0)->lockedBy);
}

TEST_F(PayFlowTest, ADiamondGoodsOpensItsPurchaseDialog) {
  controller().buyGoods(goods(3012), false, "商城");
  game.wait(0.3);
  EXPECT_TRUE(game.shows("GoodsBuyAlertLayer/btnConfirm"));
}

// The goods asks for level 10 and VIP 2, and 500 diamonds are enough for it. The second row fails
// the level and has no diamonds, and the level decides the button. The third fails both limits,
// and there the VIP title and hint are shown. Diamonds count only once both limits are met: level
// 12 and VIP 3 with 499 diamonds leads to a recharge.
TEST_F(PayFlowTest, TheDiamondGoodsDialogWeighsLevelThenVipThenDiamonds) {
  const struct {
    int level, vip;
    int64_t diamonds;
    std::string_view title, hint;
    bool recharge;
  } cases[] = {
      {10, 2, 500, GoodsBuyAlertLayer::kConfirm, "", false},
      {3, 2, 0, GoodsBuyAlertLayer::kBuyExp, "可通过打牌或购买经验进行升级", false},
      {3, 0, 0, GoodsBuyAlertLayer::kUpgradeVip, "游戏内任意充值可增加贵族积分", false},
      {12, 3, 499, "", "您钻石不足，马上充值", true},
  };
  for (const auto& [level, vip, diamonds, title, hint, recharge] : cases) {
    gMgr->getVipManager().setUserLevel(level);
    gMgr->getVipManager().setCurrentVipLevel(vip);
    gMgr->getPetManager().wallet().setDiamond(diamonds);
    Weak<GoodsBuyAlertLayer> dialog = showGoodsBuyAlert(goods(4021), "商城");
    game.wait(0.3);
    ASSERT_TRUE(dialog);
    // The dialog carries goods to pay for only when it offers a recharge; in the other rows the
    // pointer must stay null.
    EXPECT_EQ(dialog->getPayGoodsData() != nullptr, recharge) << level << "/" << vip;
    EXPECT_TRUE(dialog->getHintText().starts_with(hint)) << dialog->getHintText();
    // A recharge button takes its title from the PayManager, so the expected text is read from
    // there rather than from the dialog's constants.
    const std::string shown = recharge ? gMgr->getPayManager().getConfirmTitle() : std::string(title);
    EXPECT_TRUE(game.shows("GoodsBuyAlertLayer/btnConfirm/text=" + shown)) << shown;
    // Both limits failing mark both lines red.
    const std::string& info = dialog->getInfoText();
    size_t red = 0;
    // Both limits use the same mark, so it is counted: level 3 with VIP 0 gives two, level 3 with
    // VIP 2 gives one, level 10 with VIP 2 gives none.
    for (size_t at = info.find("（等级不足）"); at != std::string::npos; at = info.find("（等级不足）", at + 1)) ++red;
    EXPECT_EQ(red, static_cast<size_t>(level < 10) + static_cast<size_t>(vip < 2)) << info;
    alertRoot().popAllAlertLayer(true);
    game.wait(0.3);
  }
}

TEST_F(PayFlowTest, TheBadgeShowsTheCouponInWholeYuanAndFollowsTheButton) {
  const Coupon coupon = addCoupon(7401, 250);
  ZyButton& bound = place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "买"));
  ZyButton& store = place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "买"), {360, 300});
  std::vector<Coupon> changes;
  CouponButtonProtocal& badge = ButtonHelper::addCouponForA1(bound, goods(222));
  badge.setUpdateCouponCallback([&](const Coupon& chosen) { changes.push_back(chosen); });
  ButtonHelper::addCouponForStore(store, goods(222));
  game.frame();
  ASSERT_NE(badge.getBadge(), nullptr);
  // 250 fen is 2.5 yuan, and the badge drops the fraction instead of rounding up.
  EXPECT_TRUE(game.shows("text=减2元"));
  bound.setEnabled(false);
  store.setEnabled(false);
  EXPECT_FALSE(badge.getBadge()->isVisible());
  // Only the badge added with addCouponForA1() hides with its disabled button; the one from
  // addCouponForStore() stays visible.
  EXPECT_TRUE(CouponButtonProtocal::find(store)->getBadge()->isVisible());
  bound.setEnabled(true);
  EXPECT_TRUE(badge.getBadge()->isVisible());

  badge.updateCoupon();
  // The callback reports changes only: asking again while the same coupon is still the choice
  // calls nothing.
  EXPECT_TRUE(changes.empty());
  // Spending the coupon is enough to refresh the badge by the next frame: the callback gets null
  // and the badge is removed.
  gMgr->getBagManager().spendCoupon(*coupon);
  game.frame();
  EXPECT_THAT(changes, testing::ElementsAre(nullptr));
  EXPECT_EQ(badge.getBadge(), nullptr);

  // A goods that takes no coupon never shows one.
  addCoupon(7401, 250);
  ZyButton& plain = place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "买"), {360, 900});
  EXPECT_EQ(ButtonHelper::addCouponForA1(plain, goods(221)).getBadge(), nullptr);
}

TEST_F(PayFlowTest, TheBadgeHangsTheCouponsIconUnderARibbonCentredOnTheAmount) {
  addCoupon(7402, 1000);
  ZyButton& button = place(ButtonHelper::createButtonWithType(ButtonId::kGreenButton, "买"));
  Node* badge = ButtonHelper::addCouponForA1(button, goods(222)).getBadge();
  game.frame();
  ASSERT_NE(badge, nullptr);
  const auto* icon = badge->findViewByName<NetImage>("icon");
  const auto* background = badge->findViewByName<Sprite>("background");
  const Label& text = game.node<Label>("couponBadge/badge/text=减10元");
  ASSERT_TRUE(icon && background);

  // The coupon's own picture, bottom-right corner at (-10, -30) of the badge, beneath the ribbon.
  EXPECT_EQ(icon->getUrl(), NetImageUrl("btn_coupon_7402.png"));
  EXPECT_EQ(icon->getDefaultSpriteName(), "#btn_coupon_7402.png");
  EXPECT_TRUE(icon->getSprite().isVisible());
  EXPECT_EQ(icon->parent(), badge);
  EXPECT_EQ(icon->toWorld({icon->contentSize().width, 0}), badge->toWorld({-10, -30}));
  // The order is read from the background's parent, the node that also carries the ribbon's scale,
  // and not from the sprite itself.
  EXPECT_LT(icon->zOrder(), background->parent()->zOrder());

  // The ribbon, at the preset's scale, and the amount across it both sit on the badge's origin, which the preset
  // puts 27 points in from the button's left edge and 33 down from its top.
  EXPECT_EQ(background->parent()->scale(), Vec2(0.84f, 0.84f));
  EXPECT_EQ(background->worldBox().center(), badge->toWorld({}));
  EXPECT_EQ(text.worldPosition(), badge->toWorld({}));
  EXPECT_EQ(badge->toWorld({}), button.toWorld({27, button.contentSize().height - 33}));
  EXPECT_EQ(text.rotation(), -45);
  EXPECT_GT(text.zOrder(), background->parent()->zOrder());
}

TEST_F(PayFlowTest, ABigItemWithoutAwardItemsShowsAnEmptyCount) {
  // The order succeeded but lists no items, so there is no amount to show. The label must exist
  // all the same, and btnRight must still let the player leave.
  const OrderData order = OrderData::create({.status = OrderStatus::kSuccess, .orderId = "1", .goodsData = goods(221)});
  Weak<PaySuccessAlertLayer> dialog = showPaySuccessAlert(order);
  game.wait(0.3);
  ASSERT_TRUE(dialog);
  ASSERT_NE(dialog->getBigCountLabel(), nullptr);
  EXPECT_EQ(dialog->getBigCountLabel()->text(), "");
  EXPECT_TRUE(dialog->getGiftEntries().empty());
  EXPECT_TRUE(game.shows("PaySuccessAlertLayer/btnRight"));
}

TEST_F(PayFlowTest, AFirstPurchaseGiftFliesIntoTheBigCount) {
  const OrderData order = OrderData::create({.status = OrderStatus::kSuccess,
                                             .orderId = "1",
                                             .goodsData = goods(221),
                                             .items = {{ItemManager::kDiamondItemId, 100}},
                                             .firstItems = {{ItemManager::kDiamondItemId, 50}}});
  Weak<PaySuccessAlertLayer> dialog = showPaySuccessAlert(order);
  game.wait(0.2);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getBigIcon()->position().x, -120);
  ASSERT_EQ(dialog->getGiftEntries().size(), 1u);
  EXPECT_EQ(dialog->getBigCountLabel()->text(), "100");
  // The gift starts flying after a second; its first copy lands 0.4 s later, and the count rolls for about 0.3 s.
  game.wait(1);
  // About 1.2 s after opening, the gift is in the air but lands only at about 1.4 s, so the count
  // has not moved. A second later the roll, over by about 1.7 s, has added the gift: 100 + 50 =
  // 150.
  EXPECT_EQ(dialog->getBigCountLabel()->text(), "100");
  game.wait(1);
  EXPECT_EQ(dialog->getBigCountLabel()->text(), "150");
}

TEST_F(PayFlowTest, GoldBoughtIntoTheGridRainsOverTheScreen) {
  const struct {
    int64_t goodsId;
    double gainGold;
    bool shower;
  } cases[] = {{300, 200000, true}, {300, 0, false}, {201, 100000, false}};
  // The shower needs both conditions: goods 300 with a gain above zero has it, the same goods with
  // no gain does not, and neither does goods 201 in spite of its 100000 gold.
  for (const auto& [goodsId, gainGold, shower] : cases) {
    GoodsData bought = *goods(goodsId);
    bought.gainGold = gainGold;
    const Goods changed = std::make_shared<const GoodsData>(std::move(bought));
    Weak<PaySuccessAlertLayer> dialog = showPaySuccessAlert(OrderData::create(
        {.status = OrderStatus::kSuccess, .orderId = "1", .goodsData = changed, .items = changed->items}));
    game.wait(0.1);
    ASSERT_TRUE(dialog);
    // The cast gives null both when no such node exists and when it is of another type, so one
    // check covers the rows without a shower.
    auto* drop = dynamic_cast<GoldDropAnimateNode*>(dialog->findDescendant("goldDrop"));
    ASSERT_EQ(drop != nullptr, shower) << goodsId << " " << gainGold;
    if (drop) {
      EXPECT_EQ(drop->parent(), dialog.get());
      EXPECT_EQ(drop->zOrder(), 100);
      EXPECT_EQ(drop->contentSize(), dialog->contentSize());
      const GoldDropAnimateNode::Params& params = drop->getParams();
      EXPECT_EQ(params.count, 100);
      EXPECT_EQ(params.minTotalTime, 1.5);
      EXPECT_EQ(params.maxTotalTime, 2.5);
      EXPECT_EQ(params.shuaijian, 0.2);
      // Only 0.1 s has passed since the dialog was raised, so not one of the 100 coins may be
      // spent yet.
      EXPECT_EQ(drop->coinsLeft(), 100);
      // The coins are spent within the latest start, the slowest fall and its bounces; the dialog stays usable.
      game.wait(10);
      EXPECT_EQ(drop->coinsLeft(), 0);
      EXPECT_TRUE(game.shows("PaySuccessAlertLayer/btnRight"));
    }
    alertRoot().popAllAlertLayer(true);
    game.wait(0.3);
  }
}

// With four or more items the view is 2 * 158 + 108 = 424 wide, two steps and one cell. With the
// first cell at the left edge, three cells end at 108, 266 and 424, while the fourth starts at 3 *
// 158 = 474, beyond the edge, so none is cut.
TEST_F(PayFlowTest, ARowThatScrollsShowsOnlyWholeCells) {
  const struct {
    size_t items;
    float width;
    bool scrolls;
  } cases[] = {{2, 2 * 198 + 20, false}, {3, 524, false}, {4, 2 * 158 + 108, true}, {7, 2 * 158 + 108, true}};
  for (const auto& [items, width, scrolls] : cases) {
    GoodsData bought = *goods(300);
    // resize() keeps the goods' own items up to the wanted number and fills the rest with ten
    // diamonds each.
    bought.items.resize(items, {ItemManager::kDiamondItemId, 10});
    Weak<BuySuccessfulAlertLayer> dialog = showBuySuccessfulAlert(std::make_shared<const GoodsData>(std::move(bought)));
    game.wait(0.3);
    ASSERT_TRUE(dialog);
    auto* grid = dialog->findViewByName<GridViewLayer>("gridItems");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->contentSize().width, width) << items;
    EXPECT_EQ(grid->getContainerSize().width > grid->contentSize().width, scrolls) << items;
    const Rect view = grid->worldBox();
    const Rect frame = dialog->getFrameNode()->worldBox();
    EXPECT_GE(view.x, frame.x);
    EXPECT_LE(view.right(), frame.right());
    size_t whole = 0;
    for (size_t index = 0; index < items; ++index) {
      const Rect cell = grid->getCell(index)->worldBox();
      // Half a point of tolerance on both sides keeps rounding in the world boxes from counting a
      // whole cell as cut.
      if (cell.x >= view.x - 0.5f && cell.right() <= view.right() + 0.5f) {
        ++whole;
      } else {
        // A cell that is not wholly in view must start at or after the right edge. This also
        // rejects one cut at the left, since the row has not been scrolled yet.
        EXPECT_GE(cell.x, view.right() - 0.5f) << items << " cell " << index << " stands cut at the edge";
      }
    }
    EXPECT_EQ(whole, std::min<size_t>(items, 3)) << items;
    alertRoot().popAllAlertLayer(true);
    game.wait(0.3);
  }
}

// Just one of btnLeft and btnClose is shown in each row: two pay types leave another one to try,
// while one or none leaves only closing. With no pay type at all the contact button is added.
TEST_F(PayFlowTest, APaymentFailedDialogAlwaysHasAWayOut) {
  const struct {
    std::vector<int> payTypes;
    bool left, close;
  } cases[] = {{{2, 4}, true, false}, {{4}, false, true}, {{}, false, true}};
  for (const auto& [payTypes, left, close] : cases) {
    GoodsData bare = *goods(221);
    bare.supportPayTypes = payTypes;
    bare.recommendPayTypes = payTypes;
    const OrderData order = OrderData::create({.goodsData = std::make_shared<const GoodsData>(bare)});
    Weak<PayFailAlertLayer> dialog = showPayFailedAlert(order);
    game.wait(0.3);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(game.shows("PayFailAlertLayer/btnLeft"), left) << payTypes.size();
    EXPECT_EQ(game.shows("PayFailAlertLayer/btnClose"), close) << payTypes.size();
    EXPECT_EQ(game.shows("PayFailAlertLayer/btnContact"), payTypes.empty());
    EXPECT_EQ(dialog->getLeftButton() != nullptr, left);
    EXPECT_EQ(game.shows("PayFailAlertLayer/text=换种方式"), left);
    alertRoot().popAllAlertLayer(true);
    game.wait(0.3);
  }
}

// The first row supports seven types and recommends five, yet only three cells appear, 165 apart;
// the other four wait behind btnMorePay. The second recommends nothing, so its cells come from the
// supported list, and two cells stand 220 apart around the middle.
TEST_F(PayFlowTest, WithoutButtonsTheCellsShowThreeTypesAndTheRestOnDemand) {
  gParamsManager->saveParams(1, *Json::parse(R"({"payIsUseButtonMode": {"0": "0"}})"));
  const struct {
    std::vector<int> supported, recommended;
    std::vector<float> cellXs;
    std::vector<int> more;
  } cases[] = {{{1, 2, 4, 16, 32, 64, 128}, {1, 2, 4, 16, 32}, {-165, 0, 165}, {16, 32, 64, 128}},
               {{64, 128}, {}, {-110, 110}, {}}};
  for (const auto& [supported, recommended, cellXs, more] : cases) {
    GoodsData changed = *goods(221);
    changed.supportPayTypes = supported;
    changed.recommendPayTypes = recommended;
    const OrderData order = OrderData::create({.goodsData = std::make_shared<const GoodsData>(changed)});
    Weak<PayFailAlertLayer> dialog = showPayFailedAlert(order);
    game.wait(0.3);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(game.shows("PayFailAlertLayer/btnRight"));
    std::vector<float> xs;
    for (const int id : dialog->getShowPayTypeListOfPicker()) {
      // The lookup is dereferenced unchecked, so each id in the picker's list must have a cell
      // named after it.
      xs.push_back(dialog->findViewByName<Node>("cellPayType" + std::to_string(id))->position().x);
    }
    EXPECT_EQ(xs, cellXs);
    EXPECT_EQ(game.shows("PayFailAlertLayer/btnMorePay"), !more.empty());
    if (!more.empty()) {
      // Read before the press, because the same frame then grows by 80 to make room for the
      // further types.
      const float frameHeight = dialog->getFrameNode()->contentSize().height;
      press("PayFailAlertLayer/btnMorePay");
      game.wait(0.3);
      EXPECT_FALSE(game.shows("PayFailAlertLayer/btnMorePay"));
      std::vector<int> shownMore;
      for (const PayTypeRow& row : dialog->getDataSource()) shownMore.push_back(row.id);
      EXPECT_EQ(shownMore, more);
      // Once opened, the picker's list covers all supported types in their order, while the data
      // source holds only those beyond the first three.
      EXPECT_EQ(dialog->getShowPayTypeListOfPicker(), supported);
      EXPECT_EQ(dialog->getFrameNode()->contentSize().height, frameHeight + 80);
    }
    alertRoot().popAllAlertLayer(true);
    game.wait(0.3);
  }
}

}  // namespace
}  // namespace lumora
