/*
 * Plays the day-by-day activity: a strip of days, a list of tasks for the chosen day and a packet
 * that can be withdrawn once it holds 20 yuan. Each test opens the dialog with an edited server
 * account, taps rows or days by position and compares the amount shown with the server's. Two
 * tests lose a reply after the server has acted, and the dialog must then take the outcome from
 * the activity's record. Rows are reordered after a claim, so a row index holds just for the
 * moment it is read.
 */
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/user/WumkManagerOne.h"
#include "app/uikit/ViewRegistry.h"
#include "app/views/alert/cashout/HongzuanWumkAlert.h"
#include "app/views/alert/reddiamond/RedDiamondTest.h"
#include "common/WallClock.h"
#include "engine/text/Label.h"
#include "engine/widget/ListView.h"
#include "support/Heard.h"

namespace lumora {
namespace {

class DayActivityDialogTest : public RedDiamondTest {
 protected:
  /// Opens the dialog on the idle farm of level 12, whose player has not signed in yet.
  drive::Driver& open(
      std::function<void(Account&)> edit = [](Account&) {}, int64_t leftTime = 7 * 24 * 3600) {
    drive::Driver& game = begin(std::move(edit));
    // Opened by its registered name. The time left is in seconds, seven days unless a test says
    // otherwise.
    showView("HongzuanWumkAlert", Json::Object{{"leftTime", leftTime}});
    game.wait(0.5);
    return game;
  }

  // Rows count from 0 and days from 1. Neither reference should be kept across a claim, as the
  // lists may be refilled.
  const Node& row(size_t index) { return *driver().node<ListView>("ListView_task").container().children().at(index); }
  const Node& day(size_t number) {
    return *driver().node<ListView>("ListView_day").container().children().at(number - 1);
  }
  // The name must exist under the node, because the result is used without a check.
  static bool showsIn(const Node& node, std::string_view name) { return node.findDescendant(name)->isVisible(); }
  // The cast is to a reference, so it throws if the node found is not a label.
  static std::string textIn(const Node& node, std::string_view name) {
    return dynamic_cast<const Label&>(*node.findDescendant(name)).text();
  }
  /// How many toasts on screen say `text`.
  size_t toastsOf(const std::string& text) {
    // Counts matches where toasts() would just find one, which is how a message shown twice is
    // caught.
    size_t count = 0;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
      for (const auto& child : node.children()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label && label->text() == text) ++count;
        collect(*child);
      }
    };
    // Starts at the layer that holds the toasts, so the same words elsewhere on screen do not
    // count.
    collect(driver().node("ToastRootLayer"));
    return count;
  }
  // The rows share the name Button_Get, so the tap goes to the place of this row's button. The
  // wait leaves time for the answer and the new order.
  void claimRow(size_t index) {
    driver().tap(row(index).findDescendant("Button_Get")->worldPosition());
    driver().wait(0.3);
  }
};

TEST_F(DayActivityDialogTest, DaysOpenOneByOneAndATaskWhoseReplyIsLostIsShownByTheRecord) {
  // Hundredths of a yuan again: 500 reads as 5 of 20.
  drive::Driver& game = open([](Account& account) { account.dayTask.amount = 500; });
  EXPECT_EQ(game.text("Panel_vix/Text_value"), "5/20");
  EXPECT_TRUE(showsIn(day(1), "Image_rp") && showsIn(day(1), "Image_cur_select"));
  // Day 2 can already be looked at but has nothing to claim; from day 3 on the days are locked.
  EXPECT_FALSE(showsIn(day(2), "Image_rp") || showsIn(day(2), "Button_alert"));
  EXPECT_TRUE(showsIn(day(3), "Button_alert"));
  EXPECT_FALSE(dynamic_cast<const Button&>(*day(3).findDescendant("Button_day")).isEnabled());

  // The claimable task comes first.
  EXPECT_EQ(textIn(row(0), "Text_1"), "宠物等级达到10级");
  EXPECT_EQ(textIn(row(0), "Text_3"), "+10元");
  EXPECT_EQ(textIn(row(0), "Text_cond"), "10/10");
  EXPECT_EQ(textIn(row(1), "Text_cond"), "0/1");

  game.server().fail("rcWdActivityTaskReward", "lose-reply");
  claimRow(0);
  // The activity's record, asked at once, shows what the lost reply would have.
  EXPECT_EQ(calls("rcWdActivityTaskReward").size(), 1);
  // The task pays 10 yuan, so 500 becomes 1500, once.
  EXPECT_EQ(game.server().account().dayTask.amount, 1500);
  EXPECT_EQ(game.text("Panel_vix/Text_value"), "15/20");
  EXPECT_FALSE(showsIn(day(1), "Image_rp"));
  // Claimed tasks go last.
  EXPECT_TRUE(showsIn(row(2), "Image_already_get"));
  EXPECT_FALSE(showsIn(row(2), "Button_Get"));

  game.server().fail("rcWdActivityTaskReward", "977");
  claimRow(0);
  EXPECT_TRUE(toasts("领取失败"));

  game.tap(day(3).findDescendant("Button_alert")->worldPosition());
  EXPECT_TRUE(toasts("任务未解锁"));
  // Tomorrow can be opened to view its tasks, but they stay closed: no progress bar and no claim
  // button.
  game.tap(day(2).findDescendant("Button_day")->worldPosition());
  game.wait(0.3);
  EXPECT_EQ(gMgr->getManager<WumkManagerOne>().getWumkOneItemStateWith(8), WumkManagerOne::kClosed);
  EXPECT_TRUE(showsIn(day(2), "Image_cur_select"));
  EXPECT_FALSE(showsIn(row(0), "imgBar") || showsIn(row(0), "Button_Get"));
}

TEST_F(DayActivityDialogTest, AClaimPressedTwiceBeforeItsAnswerPaysOnce) {
  drive::Driver& game = open([](Account& account) { account.dayTask.amount = 500; });
  // Read before the first tap, since a paid row moves to the end and another takes its place.
  const Vec2 button = row(0).findDescendant("Button_Get")->worldPosition();
  // Both presses go out before the first answer is back.
  game.server().fail("rcWdActivityTaskReward", "delay=1");
  game.tap(button);
  game.wait(0.2);
  game.tap(button);
  game.wait(1.5);
  // Here both presses do send a request, so paying once rests on how the answers are handled: the
  // server, the label and the manager must all end at 1500.
  EXPECT_EQ(calls("rcWdActivityTaskReward").size(), 2);
  EXPECT_EQ(game.server().account().dayTask.amount, 1500);
  EXPECT_EQ(game.text("Panel_vix/Text_value"), "15/20");
  EXPECT_EQ(gMgr->getManager<WumkManagerOne>().getLastSelfRmb(), 1500);
  EXPECT_TRUE(showsIn(row(2), "Image_already_get"));
}

TEST_F(DayActivityDialogTest, TheFullPacketIsWithdrawnThroughThePlatformForThisActivity) {
  drive::Driver& game = open([](Account& account) {
    account.dayTask.amount = 1990;
    account.walletsBound = true;
  });
  press("Button_1");
  EXPECT_TRUE(toasts("红包金额不足"));

  // A failed fetch leaves the amount as it was; the next one brings the new amount.
  game.server().editAccount([](Account& account) { account.dayTask.amount = 2100; });
  // The first pass meets the failed fetch, so the second still starts at 19.9. The fetch of the
  // second pass brings 2100, which is read after the loop.
  game.server().fail("fetchWdActivityData", "977");
  for (int fetch = 0; fetch < 2; ++fetch) {
    EXPECT_EQ(game.text("Panel_vix/Text_value"), "19.9/20");
    gMgr->getManager<WumkManagerOne>().requestFetchWumkListData();
    game.wait(0.3);
  }
  EXPECT_EQ(game.text("Panel_vix/Text_value"), "21/20");
  press("Button_2");
  // The packet is withdrawn whole, 21 yuan, not just the 20 needed to open it.
  EXPECT_EQ(game.text("BrelCashoutAlertLayer/labRmb"), "红包金额 : 21元");
  game.server().takeRequests();
  press("btnCommit");
  press("btnOK");
  const auto withdrawals = calls("brlActivityWithdraw");
  ASSERT_EQ(withdrawals.size(), 1);
  EXPECT_EQ(withdrawals[0]["wd_type"], "20001");
  EXPECT_EQ(game.server().account().orders.back().yuan, 21);
  // The no-threshold packet is a separate activity and must not be marked as withdrawn by this
  // one.
  EXPECT_FALSE(game.server().account().freeTask.withdrawn);
  EXPECT_TRUE(game.shows("btnTXHis"));
  EXPECT_FALSE(game.shows("Button_1") || game.shows("Button_Get") || game.shows("Image_rp"));
}

TEST_F(DayActivityDialogTest, AWithdrawalWhoseReplyIsLostIsShownDoneByTheRecord) {
  drive::Driver& game = open([](Account& account) {
    account.dayTask.amount = 2100;
    account.walletsBound = true;
  });
  press("Button_2");
  // Counted beforehand, so that the check below needs no assumption about earlier orders.
  const size_t orders = game.server().account().orders.size();
  game.server().fail("brlActivityWithdraw", "lose-reply");
  press("btnCommit");
  game.wait(0.5);
  // The record, asked at once, shows the withdrawal made: the player is told once, and the form shows its result.
  EXPECT_EQ(calls("brlActivityWithdraw").size(), 1);
  EXPECT_EQ(game.server().account().orders.size(), orders + 1);
  EXPECT_EQ(toastsOf(std::string(kEarlierClaimPaidText)), 1);
  EXPECT_TRUE(game.shows("BrelCashoutAlertLayer/pnlResult"));
  EXPECT_FALSE(game.shows("BrelCashoutAlertLayer/pnlMain"));
  // Once the record has settled the matter, no doubtful claim may stay in the save.
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  press("btnOK");
  EXPECT_TRUE(game.shows("btnTXHis"));
  EXPECT_FALSE(game.shows("Button_1") || game.shows("Button_2"));
}

TEST_F(DayActivityDialogTest, ALaterRegisterDayIsChosenAndScrolledTo) {
  // Registered four days ago, so today is day 5. As on the first day, the next one can be viewed
  // and the one after it is locked.
  open([](Account& account) { account.registerTime -= 4 * kSecondsPerDay; });
  const auto& strip = driver().node<ListView>("ListView_day");
  // Scrolled as far as it goes: the content's width less the visible width.
  EXPECT_EQ(strip.contentOffset().x, strip.contentSize().width - strip.innerSize().width);
  EXPECT_TRUE(showsIn(day(5), "Image_cur_select"));
  EXPECT_FALSE(showsIn(day(6), "Button_alert"));
  EXPECT_TRUE(showsIn(day(7), "Button_alert"));
}

TEST_F(DayActivityDialogTest, TheDialogClosesWhenTheActivityEnds) {
  // Two seconds are left, so the dialog has to close by itself within the four allowed below.
  drive::Driver& game = open([](Account&) {}, 2);
  // Starts listening before the activity ends, so the event sent at the close is caught.
  const Heard redPoints(EVENT_REFRESH_REDPOINT);
  game.gone("HongzuanWumkAlert", 4);
  EXPECT_FALSE(redPoints.empty());
}

}  // namespace
}  // namespace lumora
