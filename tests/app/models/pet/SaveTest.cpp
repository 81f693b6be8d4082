#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/FacilityRows.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetTest.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/battle/BattleRules.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/EggShop.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/save/TamperGuard.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/sign/SignActivity.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Files.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class SaveTest : public PetTest {
 protected:
  /// Sends the claim, which goes, and loses its reply: it is left in doubt with what it knew as it went.
  void sendAndLose(const ClaimKey& key, AsSent asSent = {}) {
    ASSERT_TRUE(pets().doubts().send(key, asSent, [] { return SendResult{}; }));
    pets().doubts().settle(key, Reply::kTransportFailure, {});
  }
};

TEST_F(SaveTest, ARecordChangedInPlaceIsSavedWithAnyKey) {
  const PetPtr pet = roster().getPet(3);
  advance(1);
  wallet().addGold(-500);
  pet->hatchEndTime = 77;
  advance(0.2);
  killAndRestart();
  EXPECT_EQ(wallet().getGold(), 11500);
  EXPECT_EQ(roster().getPetDataById(pet->id)->hatchEndTime, 77);
}

TEST_F(SaveTest, LoadingRepairsWhatIsOutOfRange) {
  loadSave(R"({"kGold": 2e74, "kStorage": 1e74, "feederlevel": 500, "kLastPetId": 2, "mypetdatas": [
      {"id": 9, "level": 51, "seatId": 1, "action": 2, "posId": 44}, {"id": 3, "level": 101, "seatId": 2},
      {"id": 4, "level": 7, "seatId": 3, "picId": 99999}]})");
  EXPECT_EQ(wallet().getGold(), 0);
  EXPECT_EQ(wallet().getStorage(), 1e74);
  EXPECT_EQ(pets().staff().getFeederData().level, 105);
  ASSERT_EQ(roster().records().size(), 2u);
  EXPECT_EQ(roster().records()[0]->posId, 31);
  EXPECT_EQ(roster().records()[0]->picId, 2);
  EXPECT_EQ(roster().records()[1]->picId, 7);
  EXPECT_EQ(roster().getPet(1)->id, 10);
}

TEST_F(SaveTest, LoadingDropsOrReopensTheBoxesThatTheServerHasNotAccepted) {
  loadSave(R"({"mypetdatas": [
      {"id": 1, "level": 5, "seatId": 1, "state": 3, "blood": -1, "quality": 2},
      {"id": 2, "level": 5, "seatId": 2, "state": 3, "blood": 1},
      {"id": 3, "level": 5, "seatId": 3, "state": 3, "blood": 1, "quality": 1},
      {"id": 4, "level": 5, "seatId": 4, "state": 3, "blood": -2},
      {"id": 5, "level": 5, "seatId": 5, "state": 3, "blood": 2},
      {"id": 6, "level": 5, "seatId": 6, "blood": 1}]})");
  std::map<PetId, double> flags;
  for (const PetPtr& record : roster().records()) flags[record->id] = record->blood;
  EXPECT_THAT(flags, ElementsAre(Pair(3, 0), Pair(4, 0), Pair(5, 2), Pair(6, 1)));
}

TEST_F(SaveTest, NonsenseInAnyKeyLeavesTheOthersAndAPlayableFarm) {
  seat({12, 12, 7});
  roster().setPetWork(roster().records()[2]);
  wallet().addGold(1000);
  pets().production().getProductSpeed();
  const Json good = save().values();

  for (const char* key : {"kGold",           "kStorage",        "kTrial",        "mypetdatas",    "kLastPetId",
                          "petschangetp",    "gotpetdatas",     "recyclecount",  "eggboughts",    "freeeggdatas",
                          "consumeddata",    "kMaxBuyDatas",    "kBestBuyIndex", "kDPedBoxCount", "kProductSpeedData",
                          "feederlevel",     "hatcherylevel",   "stockmanlevel", "skilldatas",    "plundercount",
                          "lastplundertime", "kPlundedMailIds", "readedmailids", "trialdata",     "firstsignlevel",
                          "kChgDiamondKey"}) {
    for (const char* nonsense :
         {R"("x")", "true", "-7", "1e300", R"([null, 3, {"level": -4}, {"level": 1, "id": []}])",
          R"({"npcDatas": [{"warDatas": [{}]}], "passedId": 99, "speedDetail": [{}], "a": 1})"}) {
      SCOPED_TRACE(std::string(key) + " = " + nonsense);
      Json table = good;
      table.set(key, json(nonsense));
      loadSave(table.dump());
      if (std::string_view(key) != "kGold") {
        EXPECT_EQ(wallet().getGold(), 13000);
      }
      if (std::string_view(key) != "mypetdatas") {
        EXPECT_EQ(roster().getTopPetLevel(), 12);
      }
      pets().eggs().buyPetByGold(pets().eggs().getBestBuyData().level, true);
      roster().recycle(roster().getPet(1));
      pets().production().calOfflineData(3600, true);
      pets().plunder().addPlunderCount();
      pets().battle().getCanWarPetDatas(FightMode::kTower);
      EXPECT_EQ(pets().tower().getTowerNpcDatas().size(), 15u);
    }
  }
}

TEST_F(SaveTest, ACallWhoseRecordCannotBeSavedFirstIsNotSent) {
  const auto mails = pets().mailbox().getMailDatas().value();
  const MailData& welcome = *std::ranges::find(mails, "欢迎来到农场", &MailData::title);
  const std::filesystem::path inTheWay = save().getGameStatePath() + ".writing~";
  std::filesystem::create_directory(inTheWay);
  settle();
  takeMethods();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(pets().diamonds().requestChangeDiamond({.actId = kDebugAddDiamond, .chgValue = 5}));
  EXPECT_FALSE(pets().mailbox().requestRCMailAttachment(welcome));
  // A claim killed on its way must be found in doubt at the next start.
  EXPECT_FALSE(pets().rewards().requestRegisterRw());
  testing::internal::GetCapturedStderr();
  settle();
  EXPECT_THAT(takeMethods(), IsEmpty());
  // For the cause that the box of failed saves gives, not for a full disk.
  constexpr std::string_view kUnsaved = "游戏进度无法保存：存档文件写入出错";
  EXPECT_THAT(host.toasts, ElementsAre(kUnsaved, kUnsaved, kUnsaved));
  EXPECT_FALSE(save().values().contains("kClaimsInDoubt"));
  EXPECT_THAT(host.unwritten, testing::Contains(save().getGameStatePath()));
  EXPECT_FALSE(pets().diamonds().getChangeDiamondRequesting());
  EXPECT_THAT(pets().mailbox().getPendingClaims(), IsEmpty());

  std::filesystem::remove(inTheWay);
  EXPECT_TRUE(pets().diamonds().requestChangeDiamond({.actId = kDebugAddDiamond, .chgValue = 5}));
  EXPECT_TRUE(pets().mailbox().requestRCMailAttachment(welcome));
  EXPECT_TRUE(pets().rewards().requestRegisterRw());
  settle();
  EXPECT_THAT(takeMethods(), testing::IsSupersetOf({"chgDiamond", "rcMailAttachment", "newRecvRd"}));
  EXPECT_EQ(wallet().getGold(), 32000);
}

TEST_F(SaveTest, AClaimInDoubtKeepsWhatItKnewAsItWentAcrossAKill) {
  // An older game saved the claim alone: what it knew as it went is unknown.
  loadSave(R"({"kClaimsInDoubt": [{"method": "newRecvRd", "id": 0}]})");
  const ClaimKey older{"newRecvRd"};
  ASSERT_TRUE(pets().doubts().inDoubt(older));
  EXPECT_FALSE(pets().doubts().asSent(older)->redDiamond);

  const ClaimKey step{"rcFreeTaskReward", 2};
  // As the server has told it: a balance that it has not told is recorded as unknown.
  const int64_t balance = 1234;
  wallet().setTotalRedDiamond(balance);
  // Sends that go, and whose answers never come.
  const auto goes = [] { return SendResult{}; };
  ASSERT_TRUE(pets().doubts().send(step, {.step = 3, .amount = 19950}, goes));
  // A retry keeps what the first send knew.
  ASSERT_TRUE(pets().doubts().send(step, {.step = 4, .amount = 1}, goes));
  killAndRestart();
  ASSERT_TRUE(pets().doubts().inDoubt(step));
  const std::optional<AsSent> asSent = pets().doubts().asSent(step);
  EXPECT_EQ(asSent->redDiamond, balance);
  EXPECT_EQ(asSent->step, 3);
  EXPECT_EQ(asSent->amount, 19950);
  EXPECT_TRUE(pets().doubts().inDoubt(older));
  EXPECT_FALSE(pets().doubts().asSent(older)->redDiamond);
}

// A day task in doubt that can no longer go, its day gone, ends as a payment of an unknown amount for the figures
// recorded before a balance told of it, read back after a kill: a box's figure that did not hold the task's payment
// would take it for the box's prize. A figure recorded since holds it, and is kept.
TEST_F(SaveTest, AnEarlierDaysTaskEndedUnsentVoidsOnlyTheFiguresRecordedBeforeTheBalancesToldOfIt) {
  const ClaimKey before{"rcDwnBox", 7};
  const ClaimKey task{"recvDayTaskRw", 8};
  const ClaimKey since{"rcLhBox", 9};
  wallet().setTotalRedDiamond(1000);
  ASSERT_NO_FATAL_FAILURE(sendAndLose(before));
  ASSERT_NO_FATAL_FAILURE(sendAndLose(task, {.pays = 100}));
  wallet().setTotalRedDiamond(1100);
  ASSERT_NO_FATAL_FAILURE(sendAndLose(since));
  killAndRestart();
  ASSERT_EQ(pets().doubts().asSent(before)->redDiamond, 1000);

  pets().doubts().endUnsendable(task);
  EXPECT_FALSE(pets().doubts().inDoubt(task));
  EXPECT_FALSE(pets().doubts().asSent(before)->redDiamond);
  EXPECT_EQ(pets().doubts().asSent(since)->redDiamond, 1100);
  // A kill before the next write leaves the task in doubt with the figure that it voids, or ends both.
  killAndRestart();
  EXPECT_EQ(pets().doubts().inDoubt(task), pets().doubts().asSent(before)->redDiamond.has_value());
  EXPECT_EQ(pets().doubts().asSent(since)->redDiamond, 1100);
}

/// A claim of a known amount whose doubt ends without its outcome known, and the road that ends it.
struct EndedUnknown {
  const char* name;
  std::function<ClaimKey()> claim;
  AsSent asSent;
  std::function<void()> end;
  /// Sent on the day before it ends: the day turns after the restart, whose record would have ended it already.
  bool endsNextDay = false;
};

class ADoubtEndedUnknownTest : public SaveTest, public testing::WithParamInterface<EndedUnknown> {};

// Each ends as an earlier day's task does, also after a kill: the figures recorded before a balance told of it are
// left unknown, and a box's figure that did not hold its payment does not take it for the box's prize. A figure
// recorded since holds it, and is kept.
TEST_P(ADoubtEndedUnknownTest, VoidsOnlyTheFiguresRecordedBeforeTheBalancesToldOfIt) {
  const EndedUnknown& ended = GetParam();
  const ClaimKey claim = ended.claim();
  const ClaimKey before{"rcDwnBox", 7};
  const ClaimKey since{"rcLhBox", 9};
  wallet().setTotalRedDiamond(1000);
  ASSERT_NO_FATAL_FAILURE(sendAndLose(before));
  AsSent asSent = ended.asSent;
  ASSERT_NO_FATAL_FAILURE(sendAndLose(claim, asSent));
  wallet().setTotalRedDiamond(1800);
  ASSERT_NO_FATAL_FAILURE(sendAndLose(since));
  killAndRestart();
  ASSERT_EQ(pets().doubts().asSent(before)->redDiamond, 1000);

  if (ended.endsNextDay) clock.advance(static_cast<double>(ZyTime::getTodayRemainTime()));
  ended.end();
  EXPECT_FALSE(pets().doubts().inDoubt(claim));
  EXPECT_FALSE(pets().doubts().asSent(before)->redDiamond) << "ended as unpaid";
  EXPECT_EQ(pets().doubts().asSent(since)->redDiamond, 1800);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ADoubtEndedUnknownTest,
    testing::Values(
        // Yesterday's draw, ended as today's goes.
        EndedUnknown{"AnEarlierDaysDraw",
                     [] {
                       return ClaimKey{"signIn2", 2};
                     },
                     {.pays = 800},
                     [] { gMgr->getPetManager().doubts().endEarlierDays(/*byItsRecord=*/true); },
                     /*endsNextDay=*/true},
        // Yesterday's day task, which no record shows, ended at the start of the next day.
        EndedUnknown{"AnEarlierDaysTask",
                     [] {
                       return ClaimKey{"recvDayTaskRw", 8};
                     },
                     {.pays = 100},
                     [] { gMgr->getPetManager().doubts().endEarlierDays(/*byItsRecord=*/false); },
                     /*endsNextDay=*/true},
        // A doubling of the latest draw, once a record shows a later one.
        EndedUnknown{"ADoublingOfAnEarlierDraw",
                     &RedDiamondRewards::signAdClaim,
                     {.pays = 800},
                     [] { gMgr->getPetManager().rewards().takeSignDay(RedDiamondRewards::signAdClaim().id + 1); }},
        // The sign activity's reward, once the activity is over.
        EndedUnknown{"ARewardOfAnActivityOver",
                     [] {
                       return ClaimKey{"rcSignActivityReward", 2};
                     },
                     {.pays = 500},
                     [] { gMgr->getSignManager().activity().setSignActEndTime(ZyTime::GetCurrentTime() - 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A draw of an earlier day waits for the record that may show it, and a day task for nothing; neither ends on its day,
// nor while it is on its way.
TEST_F(SaveTest, AnEarlierDaysDoubtEndsOnlyByItsOwnRoad) {
  const auto goes = [] { return SendResult{}; };
  const ClaimKey draw{"signIn2", 2};
  const ClaimKey task{"recvDayTaskRw", 8};
  const ClaimKey onItsWay{"recvDayTaskRw", 6};
  for (const ClaimKey& claim : {draw, task}) ASSERT_NO_FATAL_FAILURE(sendAndLose(claim, {.pays = 100}));
  ASSERT_TRUE(pets().doubts().send(onItsWay, {.pays = 100}, goes));
  for (const bool byItsRecord : {false, true}) pets().doubts().endEarlierDays(byItsRecord);
  EXPECT_TRUE(pets().doubts().inDoubt(draw)) << "ended on its day";
  EXPECT_TRUE(pets().doubts().inDoubt(task)) << "ended on its day";

  clock.advance(static_cast<double>(ZyTime::getTodayRemainTime()));
  pets().doubts().endEarlierDays(/*byItsRecord=*/true);
  EXPECT_TRUE(pets().doubts().inDoubt(task)) << "a day task ended by a record that does not show it";
  EXPECT_FALSE(pets().doubts().inDoubt(draw));
  pets().doubts().endEarlierDays(/*byItsRecord=*/false);
  EXPECT_FALSE(pets().doubts().inDoubt(task));
  EXPECT_EQ(pets().doubts().unsettledOf("recvDayTaskRw"), std::vector{onItsWay})
      << "one on its way is left to its answer";
}

TEST_F(SaveTest, AClaimThatDidNotGoIsForgottenUnlessItWasInDoubt) {
  const auto refused = [] { return SendResult::refused(); };
  const ClaimKey fresh{"newRecvRd"};
  EXPECT_FALSE(pets().doubts().send(fresh, refused));
  // Nothing went, so nothing can have been paid: a free retry would pay a claim that had no video, also after a kill.
  EXPECT_FALSE(pets().doubts().asSent(fresh));
  killAndRestart();
  EXPECT_FALSE(pets().doubts().asSent(fresh));

  const ClaimKey lost{"rcFreeTaskReward", 2};
  pets().doubts().settle(lost, Reply::kTransportFailure, {});
  EXPECT_FALSE(pets().doubts().send(lost, refused));
  EXPECT_TRUE(pets().doubts().inDoubt(lost));
  killAndRestart();
  EXPECT_TRUE(pets().doubts().inDoubt(lost));
}

TEST_F(SaveTest, AnotherPlayerInheritsNothing) {
  seat({1, 1});
  roster().merge(roster().records()[0], roster().records()[1]);
  wallet().addTrial(5);
  pets().clearLocalData();
  EXPECT_THAT(roster().records(), IsEmpty());
  EXPECT_EQ(wallet().getTrial(), 0);
  EXPECT_FALSE(roster().isLevelGot(2));
}

TEST_F(SaveTest, TheCapIsTestedBeforeAChangeAndRefusesSpendsToo) {
  loadSave(R"({"kGold": 1e74})");
  EXPECT_EQ(wallet().addGold(1e74), 2e74);
  EXPECT_EQ(wallet().addGold(-1e74), 0);
  EXPECT_EQ(wallet().getGold(), 2e74);
}

TEST_F(SaveTest, AnEditedCurrencyIsCountedOnceAndNeverSaved) {
  for (const double edited : {1e6, 2e6}) {
    wallet().setGold(edited);
    wallet().addStorage(1);
  }
  EXPECT_EQ(wallet().getStorage(), 2);
  EXPECT_EQ(ui.dataErrors, 2);
  EXPECT_EQ(getValue(Key<int>{"dataErrCount"}), 1);
  quitAndReturn(0);
  EXPECT_EQ(wallet().getGold(), 12000);
  EXPECT_EQ(wallet().getStorage(), 0);
}

TEST_F(SaveTest, AClockThatGoesBackTooFarEndsTheSaving) {
  wallet().addTrial(1);
  clock.advance(-TamperGuard::kBackwardTolerance);
  wallet().addTrial(1);
  EXPECT_TRUE(pets().guard().checkTimeChanged());

  clock.advance(-TamperGuard::kBackwardTolerance - 1);
  wallet().addTrial(1);
  wallet().addTrial(1);
  EXPECT_EQ(save().getValueForKey(petkey::kTrial), 2);
  EXPECT_EQ(getValue(Key<int>{"timeErrCount"}), 1);
  EXPECT_FALSE(pets().guard().checkTimeChanged());
  EXPECT_EQ(ui.dataErrors, 1);
}

TEST_F(SaveTest, TheForwardLimitEndsTheSaving) {
  setValue(kTimeForward, TamperGuard::kForwardLimit);
  wallet().addTrial(1);
  EXPECT_EQ(save().findValue(petkey::kTrial), std::nullopt);
}

}  // namespace
}  // namespace lumora
