// The start's record asked again by itself, the sign-in draw beside it, and the telling of a claim found paid at a
// start, on a bad network: records failing, lost, refused and late many times, another player logging in meanwhile,
// the game killed before the farm is up and the disk full. Each row ends with one video and one payment for each
// claim, what it paid shown once, nothing in doubt, every failure told and the farm's figures the server's.

#include <string>
#include <vector>

#include "RedDiamondTest.h"
#include "app/configs/AdPosition.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/WumkManagerOne.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/NumberText.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"
#include "common/GameState.h"

namespace lumora {
namespace {

class ThePullRepeatedUnderAttackTest;

/// One road of a bad network, played from the start of the game to its end.
struct Attack {
  friend void PrintTo(const Attack& attack, std::ostream* out) { *out << attack.name; }
  const char* name;
  void (*play)(ThePullRepeatedUnderAttackTest& test);
  /// A fault of the game's that the row shows, which skips it.
  const char* fault = nullptr;
};

class ThePullRepeatedUnderAttackTest : public RedDiamondTest, public testing::WithParamInterface<Attack> {
 public:
  using RedDiamondTest::arrive;
  using RedDiamondTest::begin;
  using RedDiamondTest::calls;
  using RedDiamondTest::closeDialogs;
  using RedDiamondTest::dismissReward;
  using RedDiamondTest::driver;
  using RedDiamondTest::held;
  using RedDiamondTest::pets;
  using RedDiamondTest::press;
  using RedDiamondTest::prizesSeen_;
  using RedDiamondTest::timesShown;
  using RedDiamondTest::toastsShown_;
  using RedDiamondTest::watch;
  using RedDiamondTest::watchVideo;

  /// Arrives where the sign-in dialog opens by itself, the server prepared by `prepare` first.
  drive::Driver& arriveWith(const std::function<void(devserver::StandIn&)>& prepare) {
    const auto both = [prepare](devserver::StandIn& server) {
      server.setOnlineRules("{}");
      prepare(server);
    };
    start({.farm = fixture("mid.json"), .prepareServer = both}).until("SignNewAlertLayer", 60);
    driver().wait(0.5);
    return driver();
  }

  /// Waits `seconds`, noting when each pull went, in seconds since this began.
  std::vector<double> pullsOver(double seconds) {
    std::vector<double> at;
    for (double waited = 0; waited < seconds; waited += kStep) {
      watch(kStep);
      for (const auto& call : driver().server().takeRequests()) {
        if (call.method == "pullData") at.push_back(waited + kStep);
        // However long the record fails, nothing is claimed by the repeat.
        EXPECT_FALSE(isClaim(call.method)) << call.method << " went meanwhile";
      }
    }
    return at;
  }
  static bool isClaim(const std::string& method) {
    return method.starts_with("rc") || method.starts_with("recv") || method.starts_with("signIn") ||
           method == "chgDiamond" || method == "newRecvRd";
  }

  /// What the server says the sign-in has counted, as the farm shows it.
  void expectTheSignAsTheServers() {
    const int64_t signs = driver().server().account().sign.count;
    EXPECT_EQ(gMgr->getSignManager().activity().getSignCount(), signs) << "the sign count";
    EXPECT_EQ(gMgr->getSignManager().getSignInfo().rdSignDay.value_or(0), signs) << "the sign day";
  }
  /// Nothing left in doubt, and the figures the server's.
  void expectAllSettled() {
    EXPECT_FALSE(driver().save().contains("kClaimsInDoubt"));
    EXPECT_FALSE(driver().save().contains("kKeptVideos"));
    EXPECT_EQ(held(), driver().server().account().redDiamond);
    EXPECT_EQ(pets().wallet().getDiamond(), driver().server().account().diamond);
  }
  /// The sign-in draw in its dialog, answered at once, and its doubling after a video.
  void drawAndDouble() {
    press("btnDraw");
    driver().until("GotItemAlertLayer", 8);
    watchVideo("node_btn_vedio_rwrate/button");
    watch(2);
    closeDialogs();
  }

  static constexpr double kStep = 0.5;
};

/// Gaps between the pulls, from the first.
std::vector<double> gapsOf(const std::vector<double>& at) {
  std::vector<double> gaps;
  for (size_t index = 1; index < at.size(); ++index) gaps.push_back(at[index] - at[index - 1]);
  return gaps;
}

// The record fails `how` for three minutes and a half: it is asked again quietly, each pause about twice the last up to
// a minute (a late one waits its time-out first), one at a time, the mail list kept and no claim sent; once it comes,
// the figures are the server's and it is not asked again.
void failingForMinutes(ThePullRepeatedUnderAttackTest& test, const char* how, double longestGap) {
  drive::Driver& game = test.begin();
  game.server().failUntilLifted("pullData", how);
  game.server().takeRequests();
  test.toastsShown_.clear();
  test.pets().sync().requestPullData();
  // The player's own pull empties the list, which the mails' own record fills again.
  test.pets().mailbox().requestPullMails();
  std::vector<double> at = test.pullsOver(1);
  const auto mails = test.pets().mailbox().getMailDatas();
  ASSERT_TRUE(mails);
  for (const double later : test.pullsOver(209)) at.push_back(later + 1);
  EXPECT_LE(test.toastsShown_.size(), 1u) << testing::PrintToString(test.toastsShown_);
  const std::vector<double> gaps = gapsOf(at);
  ASSERT_GE(gaps.size(), 3u) << testing::PrintToString(at) << testing::PrintToString(test.toastsShown_);
  EXPECT_NEAR(gaps.front(), 2, 1.01) << testing::PrintToString(gaps);
  for (size_t index = 1; index < gaps.size(); ++index) {
    EXPECT_GE(gaps[index], gaps[index - 1] - 1.01) << "hurried: " << testing::PrintToString(gaps);
    EXPECT_LE(gaps[index], longestGap + 1.01) << "slower than a minute: " << testing::PrintToString(gaps);
  }
  ASSERT_TRUE(test.pets().mailbox().getMailDatas()) << "the mail list emptied";
  for (const MailData& mail : *mails) EXPECT_TRUE(test.pets().mailbox().findMail(mail)) << mail.title;

  game.server().lift("pullData");
  game.wait(longestGap + 30);
  game.server().takeRequests();
  EXPECT_TRUE(test.pullsOver(130).empty()) << "asked again after it came";
  test.expectTheSignAsTheServers();
  test.expectAllSettled();
}

// The player's own pull comes while a repeat of a failed one waits for its pause: nothing more is asked.
void thePlayersOwnComesMeanwhile(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.begin();
  game.server().fail("pullData", "500");
  test.pets().sync().requestPullData();
  game.wait(0.5);
  test.pets().sync().requestPullData();
  game.wait(0.5);
  game.server().takeRequests();
  EXPECT_TRUE(test.pullsOver(130).empty()) << "asked again after it came";
  test.expectAllSettled();
}

// The player's own pull goes, late, while a repeat of a failed one waits for its pause: the repeat does not go beside
// it, and once it comes nothing more is asked.
void thePlayersOwnIsLateMeanwhile(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.begin();
  game.server().fail("pullData", "500");
  test.pets().sync().requestPullData();
  game.wait(1);
  game.server().fail("pullData", "delay=10");
  game.server().takeRequests();
  test.pets().sync().requestPullData();
  EXPECT_EQ(test.pullsOver(140).size(), 1u) << "two on their way, or asked again after it came";
  test.expectAllSettled();
}

// The start's record comes, but the sign activity's own fails: the dialog opened later shows its rewards, not the
// count alone for good.
void theSignActivitysRecordFails(ThePullRepeatedUnderAttackTest& test, const char* how) {
  drive::Driver& game =
      test.arriveWith([how](devserver::StandIn& server) { server.fail("fetchSignActivityData", how); });
  game.wait(25);
  test.closeDialogs();
  game.wait(70);
  showSignAlertLayer();
  game.wait(3);
  EXPECT_TRUE(game.shows("SignNewAlertLayer/pnlBottom")) << "the activity's rewards never shown";
  test.closeDialogs();
  test.expectAllSettled();
}

// The free tasks' record, which the pull asks, is on its way as the draw is answered: it was read before the draw and
// does not set the count back, nor does the pull asked with it.
void theFreeTasksRecordIsLate(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.arrive();
  game.server().fail("fetchWdActivityData", "delay=6");
  test.pets().sync().requestPullData();
  gMgr->getManager<WumkManagerOne>().requestFetchWumkListData();
  game.wait(1);
  test.press("btnDraw");
  test.dismissReward();
  game.wait(8);
  test.expectTheSignAsTheServers();
  test.closeDialogs();
  showSignAlertLayer();
  game.wait(1);
  EXPECT_EQ(game.text("labSignInfo").find(std::to_string(game.server().account().sign.count - 1) + "天"),
            std::string::npos);
  test.closeDialogs();
  test.expectAllSettled();
}

// A repeat of a failed pull is on its way, late, as the draw and its doubling are answered; it goes again after. The
// draw goes once for one video, and the count and the day are the server's.
void theDrawBesideALateRepeat(ThePullRepeatedUnderAttackTest& test, const char* drawFault) {
  drive::Driver& game = test.arrive();
  const devserver::Account before = game.server().account();
  game.server().fail("pullData", "500");
  game.server().fail("pullData", "delay=6");
  test.pets().sync().requestPullData();
  game.wait(2.2);
  if (drawFault) game.server().fail("signIn2", drawFault);
  test.press("btnDraw");
  if (drawFault) {
    test.watch(3);
    test.press("btnDraw");
  }
  game.until("GotItemAlertLayer", 8);
  test.watchVideo("node_btn_vedio_rwrate/button");
  test.watch(10);
  test.closeDialogs();
  test.watch(70);
  game.server().takeRequests();
  EXPECT_EQ(game.server().account().sign.count, before.sign.count + 1);
  EXPECT_TRUE(game.server().account().sign.doubled);
  test.expectTheSignAsTheServers();
  test.expectAllSettled();
}

// The doubling's reply is lost, or refused, while a repeat of a failed pull is on its way; tapped again, it goes
// without a second video, and the draw is doubled once.
void theDoublingBesideALateRepeat(ThePullRepeatedUnderAttackTest& test, const char* doublingFault) {
  drive::Driver& game = test.arrive();
  const devserver::Account before = game.server().account();
  test.press("btnDraw");
  game.until("GotItemAlertLayer", 8);
  game.server().fail("pullData", "500");
  game.server().fail("pullData", "delay=6");
  test.pets().sync().requestPullData();
  game.wait(2.2);
  game.server().fail("signInRetOpenAd2", doublingFault);
  test.toastsShown_.clear();
  test.watchVideo("node_btn_vedio_rwrate/button");
  test.watch(3);
  EXPECT_FALSE(test.toastsShown_.empty()) << "the doubling's failure untold";
  const int64_t videos = game.server().account().videos;
  if (game.shows("node_btn_vedio_rwrate/button")) {
    test.press("node_btn_vedio_rwrate/button");
    EXPECT_FALSE(game.shows("ADTestAlertLayer")) << "a second video for one doubling";
    test.watch(3);
  }
  test.closeDialogs();
  test.watch(70);
  EXPECT_EQ(game.server().account().videos, videos);
  EXPECT_TRUE(game.server().account().sign.doubled);
  EXPECT_EQ(game.server().account().sign.count, before.sign.count + 1);
  test.expectTheSignAsTheServers();
  test.expectAllSettled();
}

// The doubling is refused, or lost, while the farm's record fails for minutes, and its popup closed: nothing offers it
// again, and it goes by itself once, without a second video, its prize shown once.
void theDoublingClosedWhileTheRecordFails(ThePullRepeatedUnderAttackTest& test, const char* doublingFault) {
  drive::Driver& game = test.arrive();
  const devserver::Account before = game.server().account();
  test.press("btnDraw");
  game.until("GotItemAlertLayer", 8);
  game.server().failUntilLifted("pullData", "500");
  test.pets().sync().requestPullData();
  game.wait(1);
  game.server().fail("signInRetOpenAd2", doublingFault);
  test.toastsShown_.clear();
  const int64_t redBefore = game.server().account().redDiamond;
  // The draw's own dialog is seen before what the doubling shows.
  test.watch(0.2);
  test.prizesSeen_.clear();
  test.watchVideo("node_btn_vedio_rwrate/button");
  test.watch(3);
  EXPECT_FALSE(test.toastsShown_.empty()) << "the doubling's failure untold";
  test.closeDialogs();
  const int64_t videos = game.server().account().videos;
  test.watch(90);
  game.server().lift("pullData");
  test.watch(90);
  test.closeDialogs();
  EXPECT_EQ(game.server().account().videos, videos);
  EXPECT_TRUE(game.server().account().sign.doubled) << "the doubling never went";
  const int64_t paid = game.server().account().redDiamond - redBefore;
  if (paid > 0) {
    EXPECT_THAT(test.prizesSeen_, testing::ElementsAre(getRmbStr(static_cast<double>(paid))));
  } else {
    EXPECT_THAT(test.prizesSeen_, testing::IsEmpty());
  }
  EXPECT_EQ(game.server().account().sign.count, before.sign.count + 1);
  test.expectTheSignAsTheServers();
  test.expectAllSettled();
}

// Another player logs in while the earlier player's pull is late: its record, of the earlier player, sets nothing of
// the new player's.
void anotherPlayerWhileAPullIsLate(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.begin();
  game.server().fail("pullData", "delay=10");
  test.pets().sync().requestPullData();
  game.wait(1);
  game.server().editAccount([](devserver::Account& account) {
    account.sign.count += 2;
    account.redDiamond += 700;
    account.diamond += 30;
  });
  gMgr->getLoginManager().clearUserCache();
  test.pets().sync().requestPullData();
  game.wait(15);
  test.expectTheSignAsTheServers();
  test.expectAllSettled();
}

// Another player logs in while the earlier player's balances are late, and the new player's records fail: the
// earlier player's balances are never shown as the new player's.
void anotherPlayerWhileTheBalancesAreLate(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.begin();
  game.server().fail("getDiamond", "delay=10");
  test.pets().diamonds().requestGetDiamond();
  game.wait(1);
  game.server().editAccount([](devserver::Account& account) {
    account.redDiamond += 700;
    account.diamond += 30;
  });
  gMgr->getLoginManager().clearUserCache();
  game.server().failUntilLifted("pullData", "500");
  game.server().failUntilLifted("getDiamond", "500");
  test.pets().sync().requestPullData();
  for (int second = 0; second < 14; ++second) {
    game.wait(1);
    const devserver::Account& account = game.server().account();
    if (test.pets().wallet().isDiamondKnown()) {
      EXPECT_EQ(test.pets().wallet().getDiamond(), account.diamond) << "the earlier player's diamonds shown";
    }
    if (test.pets().wallet().knownRedDiamond()) {
      EXPECT_EQ(test.held(), account.redDiamond) << "the earlier player's red diamonds shown";
    }
  }
  game.server().lift("pullData");
  game.server().lift("getDiamond");
  game.wait(130);
  test.expectAllSettled();
}

// The earlier player's record has failed for minutes; another player logs in, whose first pull fails once: theirs is
// asked again after the first short pause, not the earlier player's longest, and their balances come.
void anotherPlayerAfterMinutesOfFailures(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.begin();
  game.server().failUntilLifted("pullData", "500");
  test.pets().sync().requestPullData();
  game.wait(130);
  game.server().lift("pullData");
  gMgr->getLoginManager().clearUserCache();
  game.server().fail("pullData", "500");
  game.server().fail("getDiamond", "500");
  test.pets().sync().requestPullData();
  game.wait(6);
  EXPECT_TRUE(test.pets().wallet().isDiamondKnown()) << "the new player's balances still unknown";
  test.expectTheSignAsTheServers();
  test.expectAllSettled();
}

// The attestation is answered while a repeat of a failed pull, asked before it, is on its way: the card that the
// late record lacks is kept, and the attestation is not offered again.
void theAttestationBesideALateRepeat(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.begin();
  const devserver::Account before = game.server().account();
  game.server().fail("pullData", "500");
  game.server().fail("pullData", "delay=8");
  test.pets().sync().requestPullData();
  game.wait(2.3);
  test.pets().flags().requestAttest("我", "110101199001011234");
  game.wait(10);
  EXPECT_TRUE(test.pets().flags().getPlayerIDCard()) << "the attestation's card taken back by a late record";
  EXPECT_GT(game.server().account().diamond, before.diamond);
  test.expectAllSettled();
}

// A video is counted while a repeat of a failed pull, asked before it, is on its way: the late record leaves the
// count of videos, which the cash-outs' limits are checked against, as the video's answer told it.
void aVideoBesideALateRepeat(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.begin();
  game.server().fail("pullData", "500");
  game.server().fail("pullData", "delay=8");
  test.pets().sync().requestPullData();
  game.wait(2.3);
  gMgr->getAdManager().requestAdPlayEnd(kAdPosSignDraw);
  game.wait(10);
  EXPECT_EQ(gMgr->getAdManager().getAdTotal().value_or(0), game.server().account().videos) << "a video uncounted";
  test.expectAllSettled();
}

// The sign-in draw and its doubling at the day's last seconds, the start's record asked before them and answered after
// midnight: neither the count nor the day is set back, and the new day's draw goes as its own, once.
void theDrawAcrossMidnightBesideALateRecord(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.arrive();
  test.closeDialogs();
  const devserver::Account before = game.server().account();
  game.server().fail("pullData", "delay=25");
  const auto untilMidnight = static_cast<double>(ZyTime::getZeroClockTimestamp(1) - ZyTime::GetCurrentTime());
  game.restart(untilMidnight - 20);
  game.until("HomeFrameLayer", 8);
  test.closeDialogs();
  showSignAlertLayer();
  game.until("imgMf", 5);
  ASSERT_LT(ZyTime::GetCurrentTime(), ZyTime::getZeroClockTimestamp(1) - 8) << "the draw too late for its day";
  test.drawAndDouble();
  test.watch(25);
  ASSERT_GT(ZyTime::GetCurrentTime(), ZyTime::getZeroClockTimestamp(0) + 1) << "not past midnight";
  EXPECT_EQ(game.server().account().sign.count, before.sign.count + 1);
  test.expectTheSignAsTheServers();
  showSignAlertLayer();
  game.until("imgMf", 5);
  game.server().takeRequests();
  test.drawAndDouble();
  EXPECT_EQ(test.calls("signIn2").size(), 1u);
  EXPECT_EQ(game.server().account().sign.count, before.sign.count + 2);
  EXPECT_TRUE(game.server().account().sign.doubled);
  test.expectTheSignAsTheServers();
  test.expectAllSettled();
}

/// Kills the game on the start's screens once the telling of a claim found paid waits on disk.
void killBeforeTheFarm(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.driver();
  for (int look = 0; look < 300 && !game.save().contains("kPaidEarlierToTell"); ++look) game.wait(0.1);
  ASSERT_TRUE(game.save().contains("kPaidEarlierToTell"));
  ASSERT_FALSE(game.shows("HomeFrameLayer"));
  GameState::abandonAll();
}

/// A diamond change whose answer is late as the game is killed: the next start finds it paid.
void killADiamondChange(ThePullRepeatedUnderAttackTest& test) {
  drive::Driver& game = test.begin([](devserver::Account& account) { account.diamond = 100; });
  test.pets().diamonds().requestGetDiamond();
  game.wait(1);
  game.server().fail("chgDiamond", "delay=60");
  test.pets().diamonds().requestChangeDiamond({.actId = kDiamondBuyGold, .chgValue = -10, .gold = 500});
  game.wait(0.2);
  GameState::abandonAll();
  game.restart();
}

/// On the farm, counting the tellings of a claim found paid.
int64_t toldOnTheFarm(ThePullRepeatedUnderAttackTest& test) {
  test.driver().until("HomeFrameLayer", 60);
  test.toastsShown_.clear();
  test.watch(4);
  test.closeDialogs();
  return test.timesShown(std::string(kEarlierClaimPaidText));
}

// Killed before the farm is up, twice: told once on the farm at the third start, and not again.
void toldAfterTwoKills(ThePullRepeatedUnderAttackTest& test) {
  killADiamondChange(test);
  drive::Driver& game = test.driver();
  killBeforeTheFarm(test);
  game.restart();
  killBeforeTheFarm(test);
  game.restart();
  EXPECT_EQ(toldOnTheFarm(test), 1);
  GameState::abandonAll();
  game.restart();
  EXPECT_EQ(toldOnTheFarm(test), 0) << "told again";
  test.expectAllSettled();
}

// Told on the farm while the disk is full, and room comes back before the kill: not told again.
void toldWithTheDiskFull(ThePullRepeatedUnderAttackTest& test) {
  killADiamondChange(test);
  drive::Driver& game = test.driver();
  killBeforeTheFarm(test);
  game.restart();
  game.until("HomeFrameLayer", 60);
  game.limitDisk(0);
  EXPECT_EQ(toldOnTheFarm(test), 1);
  game.limitDisk(std::nullopt);
  game.wait(5);
  GameState::abandonAll();
  game.restart();
  EXPECT_EQ(toldOnTheFarm(test), 0) << "told again";
  test.expectAllSettled();
}

// The disk is full from the start at which the claim is found paid: it cannot be settled on disk, and the player is
// told why; once room is back it is settled, told once on the farm, and not again after a kill.
void foundPaidWithTheDiskFullFromTheStart(ThePullRepeatedUnderAttackTest& test) {
  killADiamondChange(test);
  drive::Driver& game = test.driver();
  game.limitDisk(0);
  game.restart();
  game.until("HomeFrameLayer", 60);
  test.toastsShown_.clear();
  test.watch(6);
  test.closeDialogs();
  const int64_t toldWhileFull = test.timesShown(std::string(kEarlierClaimPaidText));
  if (test.pets().diamonds().isUnsettled()) {
    EXPECT_GT(test.timesShown(std::string(test.pets().save().unsavedToast())), 0) << "the full disk untold";
  }
  game.limitDisk(std::nullopt);
  test.toastsShown_.clear();
  test.watch(2 * kLongestAskAgainDelay);
  test.closeDialogs();
  EXPECT_EQ(toldWhileFull + test.timesShown(std::string(kEarlierClaimPaidText)), 1);
  GameState::abandonAll();
  game.restart();
  EXPECT_EQ(toldOnTheFarm(test), 0) << "told again";
  test.expectAllSettled();
}

// Killed before the farm is up, and another player logs in on the same phone: they are told nothing of the earlier
// player's claim.
void anotherPlayerAfterTheKill(ThePullRepeatedUnderAttackTest& test) {
  killADiamondChange(test);
  drive::Driver& game = test.driver();
  for (int look = 0; look < 300 && !game.save().contains("kPaidEarlierToTell"); ++look) game.wait(0.1);
  ASSERT_TRUE(game.save().contains("kPaidEarlierToTell"));
  setValue(kUuid, "somebody-else");
  GameState::flushAll();
  GameState::abandonAll();
  game.restart();
  EXPECT_EQ(toldOnTheFarm(test), 0) << "told another player";
  test.expectAllSettled();
}

const Attack kAttacks[] = {
    {"ThePullFailing500ForMinutes", [](auto& test) { failingForMinutes(test, "500", 60); }},
    {"ThePullLostForMinutes", [](auto& test) { failingForMinutes(test, "lose-reply", 60); }},
    {"ThePullRefusedForMinutes", [](auto& test) { failingForMinutes(test, "refuse", 60); }},
    {"ThePullGarbledForMinutes", [](auto& test) { failingForMinutes(test, "garbage", 60); }},
    {"ThePlayersOwnPullLateWhileARepeatWaits", thePlayersOwnIsLateMeanwhile},
    {"ThePlayersOwnPullComesWhileARepeatWaits", thePlayersOwnComesMeanwhile},
    {"TheSignActivitysRecordFailing", [](auto& test) { theSignActivitysRecordFails(test, "500"); }},
    {"TheSignActivitysRecordLost", [](auto& test) { theSignActivitysRecordFails(test, "lose-reply"); }},
    {"TheFreeTasksRecordLateAsTheDrawIsAnswered", theFreeTasksRecordIsLate},
    {"TheDrawAnsweredBesideALateRepeat", [](auto& test) { theDrawBesideALateRepeat(test, nullptr); }},
    {"TheDrawLostBesideALateRepeat", [](auto& test) { theDrawBesideALateRepeat(test, "lose-reply"); }},
    {"TheDrawRefusedBesideALateRepeat", [](auto& test) { theDrawBesideALateRepeat(test, "refuse"); }},
    {"TheAttestationAnsweredBesideALateRepeat", theAttestationBesideALateRepeat},
    {"TheDrawAcrossMidnightBesideALateRecord", theDrawAcrossMidnightBesideALateRecord},
    {"AVideoCountedBesideALateRepeat", aVideoBesideALateRepeat},
    {"TheDoublingLostBesideALateRepeat", [](auto& test) { theDoublingBesideALateRepeat(test, "lose-reply"); }},
    {"TheDoublingRefusedBesideALateRepeat", [](auto& test) { theDoublingBesideALateRepeat(test, "refuse"); }},
    {"TheDoublingFailing500BesideALateRepeat", [](auto& test) { theDoublingBesideALateRepeat(test, "500"); }},
    {"TheDoublingRefusedAndClosedWhileTheRecordFails",
     [](auto& test) { theDoublingClosedWhileTheRecordFails(test, "refuse"); }},
    {"TheDoublingLostAndClosedWhileTheRecordFails",
     [](auto& test) { theDoublingClosedWhileTheRecordFails(test, "lose-reply"); }},
    {"TheDoubling500AndClosedWhileTheRecordFails",
     [](auto& test) { theDoublingClosedWhileTheRecordFails(test, "500"); }},
    {"AnotherPlayerWhileAPullIsLate", anotherPlayerWhileAPullIsLate},
    {"AnotherPlayerAfterMinutesOfFailures", anotherPlayerAfterMinutesOfFailures},
    {"AnotherPlayerWhileTheBalancesAreLate", anotherPlayerWhileTheBalancesAreLate},
    {"ThePaidClaimToldAfterTwoKills", toldAfterTwoKills},
    {"ThePaidClaimToldWithTheDiskFull", toldWithTheDiskFull},
    {"ThePaidClaimFoundWithTheDiskFull", foundPaidWithTheDiskFullFromTheStart},
    {"ThePaidClaimNotToldToAnotherPlayer", anotherPlayerAfterTheKill},
};

TEST_P(ThePullRepeatedUnderAttackTest, EndsWithEachClaimPaidOnceAndTheFiguresTheServers) {
  if (GetParam().fault) GTEST_SKIP() << GetParam().fault;
  GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(Attacks, ThePullRepeatedUnderAttackTest, testing::ValuesIn(kAttacks), kRowName);

}  // namespace
}  // namespace lumora
