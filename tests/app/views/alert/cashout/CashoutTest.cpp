/*
 * Plays the cashout dialog, its order history, the no-threshold packet and the coin task against
 * the test server. The usual path is to open a dialog from the menu, choose a tier, press a
 * payment platform and commit the form; tests then compare the toasts and labels with the server's
 * orders and balance. Much of it concerns requests that are delayed, refused or lose their reply,
 * where money must move once and the screen must tell the truth. Some tests set the client's
 * cashout data directly and send the event that makes the open dialog redraw.
 */
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/user/UserManager.h"
#include "app/models/user/WumkManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/NumberText.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/cashout/LjbAlertLayer.h"
#include "app/views/alert/cashout/TXHisAlertLayer.h"
#include "app/views/alert/reddiamond/RedDiamondTest.h"
#include "drive/driver/Targets.h"
#include "engine/render/ProgressBar.h"
#include "engine/widget/ListView.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

class CashoutTest : public RedDiamondTest {
 protected:
  /// Opens the dialog for a player who has used the one-time tier and meets the terms of the first.
  drive::Driver& openAsRegular(int64_t balance) {
    drive::Driver& game = begin([balance](Account& account) {
      account.redDiamond = balance;
      // One use is enough to retire tier 99, which makes room for the regular tier 1.
      account.tiers[99].uses = 1;
      account.videos = 5;
      account.levelSeen = 12;
      // With both platforms bound, the first commit pays; otherwise it would bind the account.
      account.walletsBound = true;
    });
    press("btnHongzuan");
    return game;
  }
  /// What the copy button hands to the native side: a desktop has none.
  std::string copyOnAPhone() {
    // Takes the place of the native side while in scope, so the tap has to come after it.
    const RecordingNativeSide phone(Platform::kIos);
    driver().tap("btnCopy");
    const auto copy = std::ranges::find(phone.calls, "device_copyString", &RecordingNativeSide::Call::method);
    // Gives an empty string when the tap led to no copy. The argument is JSON text, so it is
    // decoded before being compared.
    return copy == phone.calls.end() ? "" : fromJsonOr<std::string>(copy->arguments["str"]);
  }
  // The highlight is a single node moved onto the chosen tier, so equal positions are the sign of
  // selection.
  bool isSelected(std::string_view tier) {
    return driver().node("imgSelected").position() == driver().node(tier).position();
  }
};

TEST_F(CashoutTest, BindsCashesOutOnceAndListsTheOrder) {
  // 10000 red diamonds are one yuan, so this is 2.5 yuan. The one-time tier offers 1 yuan of it,
  // and the first regular tier stays hidden until that is used.
  drive::Driver& game = begin([](Account& account) { account.redDiamond = 25000; });
  press("btnHongzuan");
  EXPECT_EQ(game.text("labRDiamond"), "2.50万");
  EXPECT_EQ(game.text("btnRMB99/labRmb"), "1.00元");
  EXPECT_FALSE(game.shows("btnRMB1"));

  press("btnWechat");
  EXPECT_EQ(game.text("labAccount"), "未绑定微信");
  EXPECT_EQ(game.text("BrelCashoutAlertLayer/labRmb"), "红包金额 : 1元");
  // The account is not bound yet, so this press binds it and the later ones withdraw.
  press("btnCommit");
  EXPECT_EQ(game.text("labAccount"), "微信账号：微信");
  game.server().fail("brlWithdraw", "refuse");
  press("btnCommit");
  EXPECT_TRUE(isEnabled("btnCommit"));

  // Removes the refused withdrawal from the record before the requests are counted.
  game.server().takeRequests();
  // The delay keeps the first withdrawal pending while the button is pressed again.
  game.server().fail("brlWithdraw", "delay=1");
  press("btnCommit");
  press("btnCommit");
  game.until("pnlResult");
  const auto sent = calls("brlWithdraw");
  ASSERT_EQ(sent.size(), 1);
  // WeChat goes out as 20000; the Alipay test below expects 20001.
  EXPECT_EQ(sent[0]["wd_type"].string(), "20000");
  press("btnOK");
  EXPECT_EQ(game.text("labRmbTotal"), "1.50元");
  EXPECT_FALSE(game.shows("btnRMB99"));
  EXPECT_TRUE(isSelected("btnRMB1"));

  press("btnTXHis");
  EXPECT_EQ(game.text("cellOrder/labRmb"), "1元");
  EXPECT_EQ(game.text("cellOrder/labStatus"), "提现成功");
}

TEST_F(CashoutTest, AnAlipayBindingThatOnlyThePlatformKnowsOfShowsAndPays) {
  // 3000 is 0.3 yuan, the least the one-time tier pays out. The whole balance goes, which leaves
  // nothing held at the end.
  drive::Driver& game = begin([](Account& account) { account.redDiamond = 3000; });
  press("btnHongzuan");
  press("btnAlipay");
  EXPECT_EQ(game.text("labAccount"), "未绑定支付宝");
  // A desktop reports every binding as WeChat's.
  press("btnCommit");
  game.until("text=支付宝账号：" + game.server().account().name, 2);

  press("btnCommit");
  EXPECT_TRUE(game.shows("pnlResult"));
  EXPECT_EQ(calls("brlWithdraw").at(0)["wd_type"].string(), "20001");
  EXPECT_EQ(held(), 0);
}

TEST_F(CashoutTest, AWithdrawalWhoseReplyIsLostIsNotRepeated) {
  drive::Driver& game = openAsRegular(40000);
  press("btnAlipay");
  // The withdrawal is made but the client hears nothing. The second press must not make another:
  // one order, and 40000 less 10000 left.
  game.server().fail("brlWithdraw", "lose-reply");
  press("btnCommit");
  press("btnCommit");
  EXPECT_EQ(game.server().account().orders.size(), 1);
  EXPECT_EQ(game.server().account().redDiamond, 30000);
}

TEST_F(CashoutTest, TooLittleForTheOneTimeTierIsRefused) {
  drive::Driver& game = begin([](Account& account) { account.redDiamond = 2500; });
  // Without the red packet data no tier can be selected. Opening the dialog a second time fetches
  // it again.
  game.server().fail("redPacketPullData", "refuse");
  press("btnHongzuan");
  press("btnWechat");
  EXPECT_FALSE(game.shows("imgSelected"));
  game.back();

  press("btnHongzuan");
  EXPECT_EQ(game.text("btnRMB99/labRmb"), "0.25元");
  EXPECT_FALSE(game.shows("labYaoqiu"));
  press("btnWechat");
  // The slash would part a target.
  EXPECT_EQ(drive::shownText(game.node("ToastNode")), "微信/支付宝最低提现金额为0.3元");
  EXPECT_FALSE(game.shows("BrelCashoutAlertLayer"));
}

TEST_F(CashoutTest, TheOneTimeTierCanAskForALevel) {
  begin([](Account& account) { account.redDiamond = 5000; });
  press("btnHongzuan");
  // Raises the level asked for on the client after the dialog has opened. The balance of 5000 is
  // above the minimum, so the level alone decides.
  pets().cashout().findTier(99)->level = 13;
  press("btnAlipay");
  EXPECT_TRUE(toasts("为防止有人恶意刷红包，请升级到13级后提现"));
}

TEST_F(CashoutTest, TheTiersShowTheServersLimitsAndLargeOnesNeedARealName) {
  drive::Driver& game = openAsRegular(120000);
  EXPECT_TRUE(isSelected("btnRMB3"));
  EXPECT_EQ(game.text("labCondition"), "1、级别达到30级（12/30）");

  // Tier 1 is used up, tier 2 cools down for three more seconds and tier 3 asks for three friends
  // of level 10.
  pets().cashout().setRedPacketData(
      {{}, {{{-1}, 1}, {{}, 2, ZyTime::GetCurrentTime() + 3}, {{.inviteLimit = {{10, 3}}}, 3}}, 1});
  // Setting the data does not redraw the open dialog; this event does.
  sendMsg(EVENT_RESPONSE_RED_PACKET_PULL_DATA);
  EXPECT_EQ(game.text("btnRMB1/labTime"), "提现次数已用完");
  EXPECT_EQ(game.text("btnRMB2/labTime"), "00:03");
  game.until("text=1、再有3个达到10级的好友", 1);

  // Tier 2 comes first, while its cool-down is still running.
  for (const auto& [tier, refusal] : {std::pair{"btnRMB2", "该档次正在冷却中，暂时不能对该档次进行提现"},
                                      {"btnRMB1", "当前档次提现次数已经用完"},
                                      {"btnRMB3", "当前提现要求未达成"},
                                      {"btnRMB4", "红包不足，不能提现"}}) {
    press(tier);
    press("btnWechat");
    EXPECT_TRUE(toasts(refusal)) << tier;
  }
  // Lets the rest of the cool-down pass. Tier 2 is then open for withdrawal, but asks for
  // attestation before the form.
  game.wait(1);
  press("btnRMB2");
  press("btnWechat");
  EXPECT_TRUE(game.shows("AttestAlertLayer"));
  EXPECT_FALSE(game.shows("BrelCashoutAlertLayer"));
}

TEST_F(CashoutTest, ARefusalForTooFewFriendsBlocksTheTier) {
  drive::Driver& game = openAsRegular(10000);
  // Changed after the dialog has loaded its data, so the client still believes the terms are met
  // and lets the form open. The server's refusal must then be remembered, so that the next press
  // is turned down without a form.
  game.server().editAccount([](Account& account) { account.tiers[1].friendsNeeded = 1; });
  press("btnWechat");
  press("btnCommit");
  game.back();
  press("btnWechat");
  EXPECT_TRUE(toasts("当前提现要求未达成"));
  EXPECT_FALSE(game.shows("BrelCashoutAlertLayer"));
}

TEST_F(CashoutTest, ALatePlatformAnswerOpensTheTierThatWasChecked) {
  drive::Driver& game = openAsRegular(10000);
  game.server().fail("getBrlWithdrawData", "13");
  press("btnWechat");
  EXPECT_TRUE(toasts("获取提现信息失败"));

  // The answer takes longer than the loading layer stays. In that gap the player picks tier 6, but
  // the form must open for tier 1, whose terms were checked, and so show 1 yuan.
  game.server().fail("getBrlWithdrawData", "delay=9.5");
  press("btnWechat");
  game.gone("LoadingLayer", 9);
  press("btnRMB6");
  game.until("BrelCashoutAlertLayer", 3);
  EXPECT_EQ(game.text("BrelCashoutAlertLayer/labRmb"), "红包金额 : 1元");

  game.back();
  // An answer that no press is waiting for must not open the form.
  gMgr->getUserManager().requestBrelCashInfo(/*force=*/true);
  game.wait(0.3);
  EXPECT_FALSE(game.shows("BrelCashoutAlertLayer"));
}

TEST_F(CashoutTest, AShortTableStandsInOneRow) {
  drive::Driver& game = begin([](Account& account) { account.cohortTag = "k"; });
  press("btnHongzuan");
  EXPECT_EQ(game.text("btnRMB99/labRmb"), "0.3元");
  EXPECT_FALSE(game.shows("btnRMB4"));
  // With a single row, all the tiers share one height.
  for (const char* tier : {"btnRMB99", "btnRMB2", "btnRMB3"}) EXPECT_EQ(game.node(tier).position().y, 202) << tier;
}

TEST_F(CashoutTest, TheHistoryIsNewestFirstAndCopiesCodes) {
  drive::Driver& game = begin();
  showTXHisAlert();
  game.until("text=提现记录为空~", 1);
  // The orders arrive out of sequence, with times 100, 300 and 200; sorted newest first they read
  // RP-7, failed, under review.
  sendMsg(EVENT_RESPONSE_RED_PACKET_ORDERS,
          {NetCode::OK,
           {{{.id = {"A"}, .tp = 100, .status = OrderStatus{4}},
             {.t = 1, .code = {"RP-7"}, .tp = 300},
             {.id = {"B"}, .tp = 200, .status = OrderStatus::kFailed, .status_code = 1002}}}});
  game.wait(0.3);
  // World y grows upwards, so a greater value means nearer the top of the list.
  const auto heightOf = [&](const std::string& text) { return game.node("text=" + text).worldPosition().y; };
  EXPECT_GT(heightOf("RP-7"), heightOf("提现失败"));
  EXPECT_GT(heightOf("提现失败"), heightOf("审核中"));
  // Time 200 is three minutes and 20 seconds past the epoch, shown at UTC+8, with the status code
  // in brackets after it.
  EXPECT_TRUE(game.shows("text=1970-01-01 08:03:20(1002)"));
  EXPECT_EQ(copyOnAPhone(), "RP-7");
}

TEST_F(CashoutTest, AStepWhoseReplyIsLostShowsWhatItsRecordShowsPaid) {
  drive::Driver& game = begin([](Account& account) {
    // Amounts here are hundredths of a yuan: 19950 is 199.5 of 200. Level 12 makes the level task
    // claimable.
    account.freeTask.amount = 19950;
    account.levelSeen = 12;
  });
  press("btnWumk");
  const Node& levelRow = *game.node<ListView>("ListView_task").container().children().at(1);
  game.server().fail("rcFreeTaskReward", "lose-reply");
  // The rows share one button name, so the tap aims at the place of this row's own button.
  game.tap(levelRow.findDescendant("Button_Get")->worldPosition());
  // The activity's record shows the step paid, so the player gets the normal reward dialog and the
  // claim is not sent again.
  game.until("GotRdhbAlertLayer", 3);
  EXPECT_FALSE(toasts("领取失败"));
  EXPECT_EQ(game.text("labCount"), "+1元");
  press("btnOK");
  EXPECT_EQ(game.text("Text_value"), "200/200");
  EXPECT_EQ(calls("rcFreeTaskReward").size(), 1);
}

TEST_F(CashoutTest, TheNoThresholdPacketIsFilledByTasksAndWithdrawnWhole) {
  drive::Driver& game = begin([](Account& account) {
    account.freeTask.amount = 19950;
    account.levelSeen = 12;
    account.walletsBound = true;
  });
  press("btnWumk");
  EXPECT_EQ(game.text("Text_value"), "199.5/200");
  press("Button_1");
  EXPECT_TRUE(toasts("红包金额不足"));

  const Node& levelRow = *game.node<ListView>("ListView_task").container().children().at(1);
  const Vec2 claim = levelRow.findDescendant("Button_Get")->worldPosition();
  // The faults are used in order: the first claim is refused, the second is answered a second
  // late.
  game.server().fail("rcFreeTaskReward", "refuse");
  game.server().fail("rcFreeTaskReward", "delay=1");
  // The first tap is refused and the second sends again. The third falls while that answer is
  // pending and sends nothing, which makes two requests.
  for (int tap = 0; tap < 3; ++tap) {
    game.tap(claim);
    game.wait(0.3);
  }
  game.until("GotRdhbAlertLayer");
  EXPECT_TRUE(toasts("领取失败"));
  EXPECT_EQ(calls("rcFreeTaskReward").size(), 2);
  EXPECT_EQ(game.text("labCount"), "+1元");
  press("btnOK");
  // One yuan on top of 199.5 would be 200.5, but the bar stops at the full 200.
  EXPECT_EQ(game.text("Text_value"), "200/200");

  press("Button_2");
  press("btnCommit");
  press("btnOK");
  EXPECT_EQ(game.server().account().orders.size(), 1);
  EXPECT_TRUE(game.shows("btnTXHis"));
  EXPECT_FALSE(game.shows("Button_1") || game.shows("Button_Get"));
}

TEST_F(CashoutTest, TheNoThresholdPacketIsNotWithdrawnAgainAfterALostReply) {
  drive::Driver& game = begin([](Account& account) {
    account.freeTask.amount = 20000;
    account.walletsBound = true;
  });
  press("btnWumk");
  press("Button_1");
  game.server().fail("brlFreeTaskWithdraw", "lose-reply");
  press("btnCommit");
  // The activity's record, asked at once, shows the withdrawal made, and the form says so.
  EXPECT_TRUE(toasts("上次联网请求成功了！"));
  EXPECT_TRUE(game.shows("pnlResult"));
  EXPECT_FALSE(game.shows("btnCommit"));
  // The form learnt the outcome from the record, not by sending the withdrawal a second time.
  EXPECT_EQ(calls("brlFreeTaskWithdraw").size(), 1);
  EXPECT_EQ(game.server().account().orders.size(), 1);
}

TEST_F(CashoutTest, TheNoThresholdBarShowsTheSmallestAmountAndTheDialogClosesAtTheEnd) {
  drive::Driver& game = begin([](Account& account) { account.freeTask.amount = 150; });
  gMgr->getWumkRdManager().setWumkActEndTime(ZyTime::GetCurrentTime() + 3);
  press("btnWumk");
  // 1.50 of 200 yuan is 0.75 percent; the bar shows 1, so that a small amount is still seen.
  EXPECT_EQ(game.node<ProgressBar>("LoadingBar_ce").percent(), 1);
  game.gone("HongzuanWumkNewAlertLayer", 4);
}

TEST_F(CashoutTest, TheCoinTaskAsksForItsCodeOnceAnOpening) {
  drive::Driver& game = begin();
  game.server().fail("getLjbCode", "977");
  showLjbAlert();
  // Long enough to show that a failed fetch is not repeated while the dialog stays open; the two
  // calls counted below are one for each opening.
  game.wait(2);
  EXPECT_EQ(game.text("labCode"), "栗金币任务码尚未获取");
  EXPECT_FALSE(isEnabled("btnCopy"));
  game.back();

  showLjbAlert();
  game.wait(0.3);
  EXPECT_EQ(copyOnAPhone(), game.server().account().coinCode);
  EXPECT_EQ(calls("getLjbCode").size(), 2);

  // Zero hours means the task is over, yet a player below the level is told about the level first.
  // The code is known and still not shown.
  for (const auto& [level, text] : {std::pair{13, "达到13级后即可免费领取"}, {12, "活动已经结束"}}) {
    pets().cashout().setLjbData(LjbData{.lv = level, .dtHour = 0, .code = {"KNOWN"}});
    sendMsg(EVENT_RESPONSE_GET_LJB_CODE);
    EXPECT_EQ(game.text("labCode"), text);
    EXPECT_EQ(game.text("labRemTime"), "活动已经结束，无法兑换");
    EXPECT_FALSE(isEnabled("btnCopy"));
  }
}

TEST_F(CashoutTest, TheMenuAndTheDialogAgreeOnTheCoinTaskAtTheEndsOfItsNumbers) {
  drive::Driver& game = begin();
  const int64_t now = ZyTime::GetCurrentTime();
  constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
  constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();
  // The end is the registration time plus dtHour hours. Exactly 48 hours after registering, the
  // task is over. 1e300 and 3e15 hours exceed int64 in seconds and must be held to its maximum;
  // added to kLowest that gives -1, long past. A quoted number does not count as a number.
  const struct {
    int64_t registered;
    const char* dtHour;
    bool running;
  } cases[] = {
      {now - 10, "48", true},
      {now - 48 * kSecondsPerHour, "48", false},
      {-1, "2562047787737437.5", true},
      {now, "1e300", true},
      {now, "3e15", true},
      {kLowest, "1e300", false},
      {kHighest, "0", true},
      {kLowest, "2562047787737437.5", false},
      {now, "-5", false},
      {now, "\"48\"", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("ct {} dtHour {}", each.registered, each.dtHour));
    gUserDefaultMgr->setValueForKey(kRegisterTime, each.registered);
    // Goes through the JSON text, so that the extreme numbers are read the way a server's reply
    // would be.
    pets().cashout().setLjbData(
        fromJsonOr<LjbData>(Json::parse(fmt::format(R"({{"dtHour": {}, "code": "KNOWN"}})", each.dtHour)).value()));
    const auto end = pets().cashout().coinTaskEnd();
    ASSERT_TRUE(end);
    // However far off the end is, it must stay within what can be shown as a time.
    EXPECT_LE(*end, kLatestShownTime);

    // Folding or unfolding the side menu decides on its entry.
    press("btnMenu");
    EXPECT_EQ(game.shows("btnLjb"), each.running);
    press("btnMenu");

    showLjbAlert();
    game.wait(0.3);
    EXPECT_EQ(game.text("labCode"), each.running ? "KNOWN" : "活动已经结束");
    const std::string left = game.text("labRemTime");
    if (each.running) {
      EXPECT_EQ(left, fmt::format("活动将于{}后消失，请尽快兑换", getRemainTime(*end)));
    } else {
      EXPECT_EQ(left, "活动已经结束，无法兑换");
    }
    // Closes the dialog, so that the next case opens a new one with its own data.
    game.back();
    game.wait(0.3);
  }
}

}  // namespace
}  // namespace lumora
