#include "app/controllers/CardGameTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CardGameHandlersTest, GoodsAreBoughtWithMoneyOrFromTheGameServer) {
  const auto diamonds = showAlert<GoodsDialog>(CardGoods{.id = 12}, CardGoods{.id = 88, .paidWithMoney = true});
  handlers().goodsBuyAlertDidClickedConfirm(*diamonds, 5);
  EXPECT_THAT(fake.take(), ElementsAre("shop.buy 88 package 0 recharge 钻石不足 coupon 5", "stat purchase 购买钻石"));
  EXPECT_FALSE(isOpen(*diamonds));

  const auto item = showAlert<GoodsDialog>(CardGoods{.id = 12}, std::nullopt);
  handlers().goodsBuyAlertDidClickedConfirm(*item, std::nullopt);
  // The game server's socket is not connected, so the purchase goes nowhere.
  EXPECT_THAT(fake.take(), ElementsAre("stat purchase 购买道具"));
  EXPECT_FALSE(isOpen(*item));
  EXPECT_EQ(cardgame::requestBuyGoods(getValue(kPid), 12).message, "网络未连接无法请求");

  // Connected, it goes over the socket.
  devserver::SocketServer server{game.clock(), {protoTexts().socket_c2s, protoTexts().socket_s2c}};
  ASSERT_TRUE(gSocketClient->connect("127.0.0.1", server.port()));
  ASSERT_TRUE(gSocketClient->isConnected());
  EXPECT_TRUE(cardgame::requestBuyGoods(getValue(kPid), 12));
  server.poll();
  const auto calls = server.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "shopping_buy_goods");
  EXPECT_EQ(calls[0].record, Json(Json::Object{{"uid", getValue(kPid)}, {"goodsId", 12}}));
  gSocketClient->close(true);
}

TEST_F(CardGameHandlersTest, PackagesAreBoughtWithTheirReasonAndTheLuckyOneStaysOpen) {
  const auto package = showAlert<GoodsDialog>(CardGoods{.id = 77}, std::nullopt);
  handlers().package07OnGetClicked(*package, 3);
  EXPECT_THAT(fake.take(), ElementsAre("shop.buy 77 package 7 plain 转运大礼包 coupon 3", "stat 转运大礼包 立即购买"));
  EXPECT_TRUE(isOpen(*package));
  handlers().package07FrameNodeDidClickedClose(*package);
  EXPECT_TRUE(isOpen(*package)) << "the second question comes on top";
  EXPECT_THAT(fake.take(), ElementsAre("stat 转运大礼包 关闭"));

  handlers().packageAlertDidClickedConfirm(*package, std::nullopt);
  EXPECT_THAT(fake.take(), ElementsAre("shop.buy 77 package 7 plain 充值礼包 coupon 0"));
  EXPECT_FALSE(isOpen(*package));
}

TEST_F(CardGameHandlersTest, PasswordsGoToTheGameServerAndTheDialogWaits) {
  setValue(kPassword, "first");
  const auto dialog = showAlert<PlainDialog>();
  // The socket is never connected in this game: the user manager's request is refused, and the dialog stays.
  for (const SendResult& refused : {handlers().changePasswordConfirmClicked(*dialog, "old", "new"),
                                    handlers().confirmOriginalPasswordClicked(*dialog, "newer")}) {
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, "网络未连接无法请求");
  }
  EXPECT_TRUE(isOpen(*dialog));
  EXPECT_EQ(getValue(kPassword), "first");
  EXPECT_EQ(cardgame::requestBuyGoods(std::nullopt, 12).message, "参数错误");
}

TEST_F(CardGameHandlersTest, SwitchingAccountsShowsTheWaitAndKeepsTheDialog) {
  const auto dialog = showAlert<PlainDialog>();
  handlers().switchAccountConfirmClicked(*dialog, 1001, "secret");
  game.frame();
  EXPECT_TRUE(game.shows("LoadingRootLayer/text=切换账号中..."));
  EXPECT_TRUE(isOpen(*dialog));
  loadingRoot().hideLoading();
}

TEST_F(CardGameHandlersTest, ChatIsThrottledAndObeysTheSwitch) {
  setValue(kChatState, false);
  const auto closed = showAlert<ChatDialog>();
  handlers().chatAlertLayerSendChatData(*closed, "你好");
  EXPECT_THAT(fake.take(), IsEmpty());
  EXPECT_TRUE(isOpen(*closed));
  closed->hide();

  setValue(kChatState, true);
  const auto first = showAlert<ChatDialog>();
  handlers().chatAlertLayerSendChatData(*first, "你好");
  EXPECT_THAT(fake.take(), ElementsAre("social.chat 1234 你好"));
  EXPECT_FALSE(isOpen(*first));

  const auto soon = showAlert<ChatDialog>();
  game.wait(ChatAlertLayerProtocal::kChatInterval - 1);
  handlers().chatAlertLayerSendChatData(*soon, "再见");
  EXPECT_THAT(fake.take(), IsEmpty());
  EXPECT_TRUE(isOpen(*soon));
  game.wait(1.5);
  handlers().chatAlertLayerSendChatData(*soon, "再见");
  EXPECT_THAT(fake.take(), ElementsAre("social.chat 1234 再见"));
}

TEST_F(CardGameHandlersTest, TheProfileBarOffersPackageTwentyUntilThePlayerHasPaid) {
  Node& bar = place(create<Node>());
  fake.package20 = CardGoods{.id = 20};
  handlers().profileDidClickedAddGold(bar);
  fake.paid = true;
  handlers().profileDidClickedAddGold(bar);
  handlers().profileDidClickedAddDiamond(bar);
  handlers().profileDidClickedAddBean(bar);
  handlers().profileDidClickedHead(bar);
  EXPECT_THAT(fake.take(), ElementsAre("open package20 20", "open quickCharge 128 goods 30 快速购买-加金币",
                                       "open quickCharge 127 goods 31 快速购买-加钻石",
                                       "open quickCharge 126 goods 32 快速购买-加金豆", "open playerDetails"));
}

TEST_F(CardGameHandlersTest, TheRankMatchRulesOpenAsALeftAlignedMessage) {
  fake.rules = "每周一开赛";
  const auto dialog = showAlert<PlainDialog>();
  handlers().rankmatchAlertDidClickedRule(*dialog);
  game.frame();
  const auto* rules = dynamic_cast<NormalAlertLayer*>(alertRoot().getAlertLayerWithId(AlertId{1}));
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->getEnableBackKeyToClose());
  EXPECT_TRUE(rules->getEnableOutside());
  EXPECT_TRUE(game.shows("NormalAlertLayer/text=每周一开赛"));
  game.back();
  EXPECT_EQ(alertRoot().getAlertLayerWithId(AlertId{1}), nullptr);

  const Node& button = place(create<Node>());
  handlers().rankmatchAlertDidClickedRule(*dialog, &button);
  EXPECT_THAT(fake.take(), ElementsAre("stat rank match 自动弹规则", "stat rank match 规则"));
}

TEST_F(CardGameHandlersTest, TheSelfPlayingTableGetsItsBeansBackAfterEachGame) {
  handlers().initGame();
  sendMsg(EVENT_TEST_DID_SHOW_SETTLE);
  EXPECT_THAT(fake.take(), IsEmpty()) << "off unless switched on";

  setValue(Key<bool>{"kDebugAutoGame"}, true);
  handlers().initGame();
  fake.beans = 60;
  sendMsg(EVENT_TEST_DID_SHOW_SETTLE);
  EXPECT_THAT(fake.take(), ElementsAre("table.autoPlay true", "player.addBean 40", "table.continue", "table.next"));
  fake.beans = 130;
  sendMsg(EVENT_TEST_DID_SHOW_SETTLE);
  EXPECT_THAT(fake.take(), ElementsAre("table.continue", "table.next")) << "winnings are kept";

  handlers().exitGame();
  sendMsg(EVENT_TEST_DID_SHOW_SETTLE);
  EXPECT_THAT(fake.take(), IsEmpty());
}

TEST_F(CardGameHandlersTest, SimpleButtonsCloseTheirDialogsOrPutTheControllerBack) {
  using Close = void (*)(CardController&, AlertLayerBase&);
  const Close closes[] = {
      [](auto& c, auto& d) { c.achievementCompleteAlertDidClickedConfirm(d); },
      [](auto& c, auto& d) { c.achievementCompleteAlertDidClickedClose(d); },
      [](auto& c, auto& d) { c.titleCompleteAlertDidClickedConfirm(d); },
      [](auto& c, auto& d) { c.titleCompleteAlertDidClickedClose(d); },
      [](auto& c, auto& d) { c.changePasswordCancelClicked(d); },
      [](auto& c, auto& d) { c.cancelOriginalPasswordClicked(d); },
      [](auto& c, auto& d) { c.switchAccountCancelClicked(d); },
      [](auto& c, auto& d) { c.packageAlertDidClickedCancel(d); },
      [](auto& c, auto& d) { c.packageAlertDidClickedClose(d); },
      [](auto& c, auto& d) { c.playerInfoAlertLayerClickedClose(d); },
      [](auto& c, auto& d) { c.mergeFragmentLayerDidClickedCancel(d); },
      [](auto& c, auto& d) { c.goodsBuyAlertDidClickedClose(d); },
      [](auto& c, auto& d) { c.exchangeRealLayerClickedClose(d); },
  };
  for (const Close close : closes) {
    const auto dialog = showAlert<PlainDialog>();
    close(handlers(), *dialog);
    EXPECT_FALSE(isOpen(*dialog));
  }

  const auto box = showAlert<PlainDialog>();
  handlers().setMessageBox(box);
  MessageCell& cell = place(create<MessageCell>());
  handlers().messageAlertDidClickedAward(*box, cell);
  EXPECT_THAT(fake.take(), ElementsAre("social.award 42"));
  handlers().messageAlertDidClickedClose(*box);
  EXPECT_FALSE(handlers().getMessageBox());
  EXPECT_FALSE(isOpen(*box));

  Node& menu = place(create<Node>());
  EXPECT_TRUE(handlers().tabMenuDidSelectedTab(menu, 1000003));
  EXPECT_FALSE(handlers().tabMenuDidSelectedTab(menu, 1000006));
  EXPECT_FALSE(handlers().tabMenuDidSelectedTab(menu, std::nullopt));

  handlers().setPosition({-720, 0});
  handlers().uploadHeadLayerDidHide(menu);
  EXPECT_EQ(handlers().position(), Vec2(0, 0));
}

TEST_F(CardGameHandlersTest, WithoutACardGameTheHandlersStopWhereItWouldBegin) {
  cardGame() = {};
  const auto detail = showAlert<ItemDialog>(kPhoneCard);
  handlers().itemDetailDidClickedInstall(*detail);
  EXPECT_TRUE(isOpen(*detail)) << "nothing to install with";
  handlers().itemDetailDidClickedSale(*detail);
  EXPECT_FALSE(isOpen(*detail));

  const auto chat = showAlert<ChatDialog>();
  handlers().chatAlertLayerSendChatData(*chat, "你好");
  EXPECT_TRUE(handlers().isChatThrottled());

  const auto goods = showAlert<GoodsDialog>(CardGoods{.id = 12}, std::nullopt);
  handlers().goodsBuyAlertDidClickedConfirm(*goods, std::nullopt);
  EXPECT_FALSE(isOpen(*goods));
  EXPECT_THAT(fake.take(), IsEmpty());
}

/// The home scene itself.
class HomeHandlersTest : public GameTest {};

TEST_F(HomeHandlersTest, OnlyTheHomeControllerCarriesItsFiveSets) {
  drive::Driver& game = start();
  game.until("HomeMainLayer");
  auto& home = dynamic_cast<HomeController&>(currentController());
  EXPECT_NE(findHandlers<PackageAlertProtocal>(), nullptr);
  EXPECT_NE(findHandlers<MessageAlertProtocal>(), nullptr);
  EXPECT_NE(findHandlers<ChangePasswordAlertProtocal>(), nullptr);
  EXPECT_NE(findHandlers<LoginAlertProtocal>(), nullptr);
  EXPECT_EQ(findHandlers<GoodsBuyAlertProtocal>(), nullptr);
  EXPECT_EQ(findHandlers<ItemDetailProtocal>(), nullptr);
  home.setPosition({-720, 0});
  findHandlers<UploadHeadProtocal>()->uploadHeadLayerDidHide(home);
  EXPECT_EQ(home.position(), Vec2(0, 0));

  game.engine().stage().replaceScene(create<SceneBase>([] { return create<FightController>(FightParams{}); }, ""), 0);
  game.frame();
  EXPECT_EQ(findHandlers<PackageAlertProtocal>(), nullptr);
  EXPECT_EQ(findHandlers<UploadHeadProtocal>(), nullptr);
}

}  // namespace
}  // namespace lumora
