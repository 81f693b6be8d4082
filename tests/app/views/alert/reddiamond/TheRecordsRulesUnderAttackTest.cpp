// The rules by which the farm's record, the free tasks' and the sign activity's are read, attacked. Another player
// logs in while an answer of the earlier player's is on its way: an attestation, a video counted, the sign-in draw, the
// sign activity's record or the free tasks' record; the new player's own record comes before it, after it, or fails
// for a while. Whatever the order, the farm ends with the new player's figures as the server holds them: no card of
// the earlier player's, their count of videos or of sign-ins, their draw of the day, nor their sign rewards shown taken
// or open; nor are any of these shown meanwhile while the new player's records fail. Besides: a record beside a draw
// on its way, the sign-in dialog opened again and again while its rewards fail, and a failed pull's repeat beside the
// player's own pull.

#include <string>
#include <vector>

#include "RedDiamondTest.h"
#include "app/configs/AdPosition.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/WumkManagerOne.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"

namespace lumora {
namespace {

/// What the earlier player asked last, answered late.
enum class Late { kAttestation, kVideo, kActivityRecord, kFreeTasksRecord, kDraw };
/// How the new player's own record fares.
enum class Own { kComesFirst, kComesAfter, kFailsForAWhile, kActivityRecordFailsOnce };

struct Road {
  friend void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }
  std::string name;
  Late late;
  Own own;
  /// A fault of the game's that the row shows, which skips it.
  const char* fault = nullptr;
};

std::vector<Road> roads() {
  const std::pair<Late, const char*> lates[] = {{Late::kAttestation, "Attestation"},
                                                {Late::kVideo, "Video"},
                                                {Late::kActivityRecord, "SignActivitysRecord"},
                                                {Late::kFreeTasksRecord, "FreeTasksRecord"},
                                                {Late::kDraw, "SignInDraw"}};
  const std::pair<Own, const char*> owns[] = {{Own::kComesFirst, "TheirRecordFirst"},
                                              {Own::kComesAfter, "TheirRecordAfter"},
                                              {Own::kFailsForAWhile, "TheirRecordFailing"},
                                              {Own::kActivityRecordFailsOnce, "TheirSignActivitysRecordFailingOnce"}};
  std::vector<Road> all;
  for (const auto& [late, lateName] : lates) {
    for (const auto& [own, ownName] : owns) {
      all.push_back({.name = std::string("TheEarlierPlayers") + lateName + "Late" + ownName, .late = late, .own = own});
    }
  }
  return all;
}

class AnEarlierPlayersLateAnswersTest : public RedDiamondTest, public testing::WithParamInterface<Road> {
 protected:
  /// The earlier player: attested no card yet, two sign rewards open and one taken, some videos.
  static void asTheEarlierPlayer(Account& account) {
    account.birthYear.reset();
    account.sign.count = 5;
    account.sign.thresholdsReceived = {2};
    account.videos = 7;
  }
  /// The new player, whose store is read next: no card, one sign-in, no reward, one video.
  static void asTheNewPlayer(Account& account) {
    account.birthYear.reset();
    account.sign.lastDay = 0;
    account.sign.count = 1;
    account.sign.thresholdsReceived = {};
    account.videos = 1;
    account.redDiamond += 300;
    account.diamond += 20;
  }

  void askLate(Late late) {
    switch (late) {
      case Late::kAttestation:
        driver().server().fail("realNameAuth", "delay=6");
        pets().flags().requestAttest("我", "110101199001011234");
        break;
      case Late::kVideo:
        driver().server().fail("openAd", "delay=6");
        gMgr->getAdManager().requestAdPlayEnd(kAdPosSignDraw);
        break;
      case Late::kActivityRecord:
        driver().server().fail("fetchSignActivityData", "delay=6");
        gMgr->getSignManager().activity().requestContinuousSignData();
        break;
      case Late::kFreeTasksRecord:
        driver().server().fail("fetchWdActivityData", "delay=6");
        gMgr->getManager<WumkManagerOne>().requestFetchWumkListData();
        break;
      case Late::kDraw:
        driver().server().fail("signIn2", "delay=6");
        pets().rewards().requestGetSignDrawAward(1);
        break;
    }
  }

  /// While the new player's records fail: none of the earlier player's figures shows.
  void expectNoneOfTheEarlierPlayersFigures() {
    SCOPED_TRACE("while the new player's records fail");
    EXPECT_FALSE(pets().flags().getPlayerIDCard()) << "the earlier player's card";
    EXPECT_NE(gMgr->getAdManager().getAdTotal(), std::optional<int64_t>(7)) << "the earlier player's count of videos";
    EXPECT_NE(gMgr->getSignManager().activity().getSignCount(), 5) << "the earlier player's count of sign-ins";
    for (const SignActReward& reward : gMgr->getSignManager().activity().getSignActRwDatas()) {
      EXPECT_NE(reward.status, SignActReward::Status::kReceived) << "the earlier player's reward of " << reward.total;
    }
  }

  /// The figures of the new player as the server holds them, on the farm and in the sign-in dialog.
  void expectTheNewPlayersFigures(const char* when) {
    SCOPED_TRACE(when);
    const Account& account = driver().server().account();
    EXPECT_FALSE(pets().flags().getPlayerIDCard()) << "the earlier player's card";
    EXPECT_EQ(gMgr->getAdManager().getAdTotal().value_or(0), account.videos) << "the count of videos";
    const SignActivity& activity = gMgr->getSignManager().activity();
    EXPECT_EQ(activity.getSignCount(), account.sign.count) << "the count of sign-ins";
    EXPECT_EQ(gMgr->getSignManager().getSignInfo().rdSignDay.value_or(0), account.sign.count) << "the sign day";
    EXPECT_EQ(gMgr->getSignManager().boolTodayIsSignAction(), account.sign.lastDay == ZyTime::GetToday())
        << "today's draw";
    for (const SignActReward& reward : activity.getSignActRwDatas()) {
      const bool taken = std::ranges::count(account.sign.thresholdsReceived, reward.total) > 0;
      EXPECT_EQ(reward.status == SignActReward::Status::kReceived, taken) << "the reward of " << reward.total;
    }
    showSignAlertLayer();
    driver().wait(3);
    for (int row = 1; row <= 3; ++row) {
      const std::string taken = "SignNewAlertLayer/node_c" + std::to_string(row) + "/imgYlq";
      EXPECT_FALSE(driver().shows(taken)) << "a reward shown taken: " << taken;
    }
    closeDialogs();
  }
};

TEST_P(AnEarlierPlayersLateAnswersTest, LeavesTheNewPlayersFigures) {
  const Road& road = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  drive::Driver& game = begin(asTheEarlierPlayer);
  game.wait(2);
  ASSERT_EQ(gMgr->getSignManager().activity().getSignCount(), 5);
  askLate(road.late);
  game.wait(1);
  game.server().editAccount(asTheNewPlayer);
  gMgr->getLoginManager().clearUserCache();
  switch (road.own) {
    case Own::kComesFirst:
      break;
    case Own::kComesAfter:
      game.server().fail("pullData", "delay=8");
      break;
    case Own::kFailsForAWhile:
      for (const char* method : {"pullData", "fetchSignActivityData", "fetchWdActivityData"}) {
        game.server().failUntilLifted(method, "500");
      }
      break;
    case Own::kActivityRecordFailsOnce:
      game.server().fail("fetchSignActivityData", "500");
      break;
  }
  pets().sync().requestPullData();
  gMgr->getManager<WumkManagerOne>().requestFetchWumkListData();
  watch(15);
  if (road.own == Own::kFailsForAWhile) {
    expectNoneOfTheEarlierPlayersFigures();
    for (const char* method : {"pullData", "fetchSignActivityData", "fetchWdActivityData"}) game.server().lift(method);
    watch(70);
  }
  expectTheNewPlayersFigures("at last");
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(pets().wallet().getDiamond(), game.server().account().diamond);
}

INSTANTIATE_TEST_SUITE_P(Roads, AnEarlierPlayersLateAnswersTest, testing::ValuesIn(roads()), kRowName);

/// A record of the farm, or the free tasks', asked while the sign-in draw is on its way.
struct DrawRoad {
  friend void PrintTo(const DrawRoad& road, std::ostream* out) { *out << road.name; }
  std::string name;
  /// How the draw's send fares.
  const char* draw;
  /// Which record goes meanwhile: "pullData" or "fetchWdActivityData".
  const char* record;
  /// How the record fares.
  const char* how;
  const char* fault = nullptr;
};

std::vector<DrawRoad> drawRoads() {
  std::vector<DrawRoad> all;
  for (const auto& [draw, drawName] : {std::pair{"delay=5", "DrawLate"}, {"lose-reply", "DrawLost"}}) {
    for (const auto& [record, recordName] :
         {std::pair{"pullData", "TheFarmsRecord"}, {"fetchWdActivityData", "TheFreeTasksRecord"}}) {
      for (const auto& [how, howName] : {std::pair{"", "AnsweredAtOnce"}, {"delay=8", "AnsweredAfter"}}) {
        all.push_back(
            {.name = std::string(drawName) + recordName + howName, .draw = draw, .record = record, .how = how});
      }
    }
  }
  return all;
}

class TheDrawBesideARecordTest : public RedDiamondTest, public testing::WithParamInterface<DrawRoad> {};

// The draw is tapped, its answer late or lost, and a record goes meanwhile: the count of sign-ins, which opens the
// sign rewards, ends as the server's, never one more, and the draw is paid once.
TEST_P(TheDrawBesideARecordTest, CountsTheDrawOnce) {
  const DrawRoad& road = GetParam();
  if (road.fault) GTEST_SKIP() << road.fault;
  drive::Driver& game = arrive();
  const Account before = game.server().account();
  game.server().fail("signIn2", road.draw);
  press("btnDraw");
  game.wait(1);
  if (*road.how) game.server().fail(road.record, road.how);
  if (std::string(road.record) == "pullData") {
    pets().sync().requestPullData();
  } else {
    gMgr->getManager<WumkManagerOne>().requestFetchWumkListData();
  }
  watch(15);
  if (game.shows("btnDraw") && pets().doubts().idInDoubt("signIn2")) {
    press("btnDraw");
    watch(5);
  }
  closeDialogs();
  watch(70);
  const Account& after = game.server().account();
  EXPECT_EQ(after.sign.count, before.sign.count + 1);
  EXPECT_EQ(gMgr->getSignManager().activity().getSignCount(), after.sign.count) << "the count of sign-ins";
  EXPECT_EQ(gMgr->getSignManager().getSignInfo().rdSignDay.value_or(0), after.sign.count) << "the sign day";
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
  EXPECT_EQ(held(), after.redDiamond);
}

INSTANTIATE_TEST_SUITE_P(Roads, TheDrawBesideARecordTest, testing::ValuesIn(drawRoads()), kRowName);

/// How the sign activity's record fails while the sign-in dialog is opened again and again, and how many asks those
/// openings may make at most.
struct OpeningRoad {
  friend void PrintTo(const OpeningRoad& road, std::ostream* out) { *out << road.name; }
  const char* name;
  const char* how;
  size_t mostAsks;
};

class TheSignDialogOpenedOftenTest : public RedDiamondTest, public testing::WithParamInterface<OpeningRoad> {};

// Ten openings of the dialog while the record fails: no more than one ask each, none beside one on its way, and once
// the record comes the rewards show and it is not asked again.
TEST_P(TheSignDialogOpenedOftenTest, AsksTheRewardsOnceAnOpening) {
  const OpeningRoad& road = GetParam();
  const auto prepare = [&](devserver::StandIn& server) {
    server.setOnlineRules("{}");
    server.failUntilLifted("fetchSignActivityData", road.how);
  };
  start({.farm = fixture("mid.json"), .prepareServer = prepare}).until("SignNewAlertLayer", 60);
  drive::Driver& game = driver();
  watch(3);
  closeDialogs();
  watch(1);
  const auto asks = [&] { return calls("fetchSignActivityData").size(); };
  game.server().takeRequests();
  size_t asked = 0;
  for (int opening = 0; opening < 10; ++opening) {
    showSignAlertLayer();
    watch(1);
    closeDialogs();
    watch(0.5);
    asked += asks();
  }
  EXPECT_LE(asked, road.mostAsks) << "the server flooded";
  game.server().lift("fetchSignActivityData");
  watch(30);
  game.server().takeRequests();
  showSignAlertLayer();
  watch(3);
  EXPECT_TRUE(game.shows("SignNewAlertLayer/pnlBottom")) << "the activity's rewards never shown";
  closeDialogs();
  game.server().takeRequests();
  for (int opening = 0; opening < 3; ++opening) {
    showSignAlertLayer();
    watch(1);
    closeDialogs();
  }
  EXPECT_EQ(asks(), 0u) << "asked again once known";
  EXPECT_FALSE(game.save().contains("kClaimsInDoubt"));
}

INSTANTIATE_TEST_SUITE_P(Roads, TheSignDialogOpenedOftenTest,
                         testing::Values(OpeningRoad{"Failing500", "500", 10}, OpeningRoad{"Refused", "refuse", 10},
                                         OpeningRoad{"Late", "delay=40", 1}),
                         kRowName);

/// How the repeat of a failed pull fares while the player's own pull comes meanwhile.
struct RepeatRoad {
  friend void PrintTo(const RepeatRoad& road, std::ostream* out) { *out << road.name; }
  const char* name;
  const char* how;
};

class ARepeatBesideThePlayersOwnPullTest : public RedDiamondTest, public testing::WithParamInterface<RepeatRoad> {};

// A failed pull's repeat is on its way as the player's own pull comes; the repeat then fails, or comes late: the record
// has come, and nothing is asked again.
TEST_P(ARepeatBesideThePlayersOwnPullTest, AsksNothingAgainOnceOneCame) {
  drive::Driver& game = begin();
  game.wait(3);
  game.server().takeRequests();
  game.server().fail("pullData", "500");
  game.server().fail("pullData", GetParam().how);
  pets().sync().requestPullData();
  game.wait(3);
  pets().sync().requestPullData();
  game.wait(1);
  ASSERT_EQ(calls("pullData").size(), 3u) << "the repeat did not go before the player's own";
  game.wait(130);
  EXPECT_TRUE(calls("pullData").empty()) << "asked again after it came";
  EXPECT_EQ(held(), game.server().account().redDiamond);
  EXPECT_EQ(pets().wallet().getDiamond(), game.server().account().diamond);
}

INSTANTIATE_TEST_SUITE_P(Roads, ARepeatBesideThePlayersOwnPullTest,
                         testing::Values(RepeatRoad{"Lost", "lose-reply"}, RepeatRoad{"Refused", "refuse"},
                                         RepeatRoad{"Late", "delay=6"}),
                         kRowName);

}  // namespace
}  // namespace lumora
