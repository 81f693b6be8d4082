/*
 * Covers the offers around videos: which positions may show one, how counts, cool-downs and daily
 * tasks go on after it, and the lotteries and timed rewards beside them. A watched video or a
 * diamond change pays the wallet, raises the position's count and starts its rest. Two tests kill
 * the game right after a reward to show that these three are saved together. Time is moved by
 * hand, as limits end with the day or after a number of seconds.
 */
#include "app/models/advertisement/AdLotteries.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/advertisement/AdTest.h"
#include "app/models/advertisement/DiamondStoreGoods.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/FightMode.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class AdOffersTest : public AdTest {};

TEST_F(AdOffersTest, AnOfferNeedsItsLevelItsSwitchAndAVideoLeft) {
  // Before the login videos are off, but diamonds are taken.
  EXPECT_FALSE(offers(kAdPosRelieve));
  // The option goes in with the kind wanted and comes back with the parameters of the offer, here
  // the price of 10 diamonds.
  AdOption diamonds{AdOption::kDiamond};
  EXPECT_TRUE(ads().positions().checkAndSetParams(kAdPosRelieve, diamonds));
  EXPECT_EQ(diamonds.params.diamond, 10);

  loginWithPets({8});
  AdPositions& positions = ads().positions();
  EXPECT_FALSE(offers(kAdPosFrog));
  EXPECT_FALSE(offers(kAdRdBox));
  EXPECT_FALSE(positions.checkAndSetParams(kAdPosHehua, diamonds));
  AdOption video{AdOption::kVideo};
  EXPECT_TRUE(positions.checkAndSetParams(kAdPosOffline, video));
  EXPECT_EQ(video.params.rate, 3);
  // Asked this way the position must have been triggered first, so the same question is answered
  // no and then yes.
  EXPECT_FALSE(positions.checkAdAllowShowByPositionId(kAdPosHehua, AdKind::kVideo, /*needTriggered=*/true));
  positions.setAdTriggered(kAdPosHehua);
  EXPECT_TRUE(positions.checkAdAllowShowByPositionId(kAdPosHehua, AdKind::kVideo, /*needTriggered=*/true));

  // Ten videos use up the position. Diamonds are then refused as well, so they are no way round
  // the limit.
  for (int watched = 0; watched < 10; ++watched) {
    EXPECT_TRUE(offers(kAdPosRelieve));
    positions.addCompletedCountById(kAdPosRelieve);
  }
  EXPECT_FALSE(offers(kAdPosRelieve));
  EXPECT_FALSE(offers(kAdPosRelieve, AdKind::kDiamond));
  EXPECT_EQ(positions.getAdInfoData(kAdPosRelieve, AdKind::kVideo)->remCount, 0);
}

TEST_F(AdOffersTest, CountsEndWithTheDayButACoolDownOutlastsItAndTheRun) {
  login();
  watch(kAdGoldExg10);
  // A day later the count is back at 0, but the cool-down still forbids the offer. Another day
  // ends it.
  restart(kSecondsPerDay);
  login();
  EXPECT_EQ(ads().positions().getCompletedCountById(kAdGoldExg10), 0);
  EXPECT_FALSE(offers(kAdGoldExg10));
  clock.advance(kSecondsPerDay);
  EXPECT_TRUE(offers(kAdGoldExg10));
}

TEST_F(AdOffersTest, TheFrogRestsAfterEachRequestAndAnHourAfterTheThird) {
  loginWithPets({9});
  AdPositions& positions = ads().positions();
  const Heard rounds(EVENT_ADTASKS_COMPLETED);
  const int64_t diamonds = pets().wallet().getDiamond();
  for (const FrogTask& task : positions.getAdTaskDatas(kAdPosFrog)) {
    EXPECT_EQ(positions.getFrogUnreadNum(), 1);
    // The round is announced after its third request, so nothing may be heard at the start of any
    // of them.
    EXPECT_TRUE(rounds.empty());
    watch(kAdPosFrog, ItemsAward{.items = {{ItemId::kDiamond, 15}}, .taskId = task.id});
    EXPECT_EQ(positions.getFrogUnreadNum(), 0);
    // One second past the five minutes of rest, so the next request is open.
    clock.advance(5 * 60 + 1);
  }
  EXPECT_EQ(pets().wallet().getDiamond(), diamonds + 45);
  EXPECT_EQ(rounds.size(), 1u);
  // The position counts whole rounds, 1 here, while the daily task counts the 3 requests.
  EXPECT_EQ(positions.getCompletedCountById(kAdPosFrog), 1);
  EXPECT_EQ(positions.getAdTaskDatas(kAdPosFrog).front().awardedCount, 0);
  EXPECT_EQ(ads().tasks().getTaskDatas().front().progress, 3);
  EXPECT_TRUE(positions.isTastsComplete(kAdPosFrog));
  // The loop has already moved on by 301 seconds after the third request. These 3300 bring it to
  // 3601, one second past the hour.
  clock.advance(55 * 60);
  EXPECT_EQ(positions.getFrogUnreadNum(), 1);
}

TEST_F(AdOffersTest, AFreeGoodRaisesTheBonusOfThoseStillOnOffer) {
  login();
  DiamondStoreGoods& store = ads().store();
  // Taking a free good puts out the red dot for ten minutes, so the clock passes that rest before
  // the next one.
  for (const int gid : {101, 102}) {
    EXPECT_TRUE(store.getDiamondRedPointFlag());
    watch(kAdPosDiamondStore, ItemsAward{.items = {{ItemId::kDiamond, 10}}, .gid = gid});
    EXPECT_FALSE(store.getDiamondRedPointFlag());
    EXPECT_EQ(store.getDiamondRemainCount(gid), 0);
    clock.advance(10 * 60 + 1);
  }
  std::vector<int64_t> bonuses;
  for (const StoreGood& good : store.getGoodsConfigs()) {
    if (good.isFree()) bonuses.push_back(good.bonus);
  }
  // Each good taken adds 5 to those left: the first went with 0, the second with 5, and the one
  // still there stands at 10.
  EXPECT_THAT(bonuses, ElementsAre(0, 5, 10));
}

// The statistics keep the settings' save waiting for a second: a reward must not wait with it.
TEST_F(AdOffersTest, AVideosRewardItsCountAndItsCoolDownOutlastAKillRightAfterIt) {
  loginWithPets({12, 20});
  const struct {
    AdPosition position;
    ItemsAward award;
    std::optional<int> sub;
  } cases[] = {
      {kAdGoldExg1, {.items = {{ItemId::kGold, 50}}}, {}},
      {kAdPosRelieve, {.items = {{ItemId::kGold, 50}}}, {}},
      {kAdPosDiamondStore, {.items = {{ItemId::kDiamond, 10}}, .gid = 101}, 101},
      {kAdPosFrog, {.items = {{ItemId::kDiamond, 15}}, .taskId = 1}, 1},
  };
  for (const auto& [position, award, sub] : cases) {
    SCOPED_TRACE(static_cast<int>(position));
    const double goldBefore = gold();
    const int64_t diamondsBefore = pets().wallet().getDiamond();
    // Read before the video, as the counts of earlier cases may still stand.
    const int awarded = ads().positions().getAwardedCountById(position, sub);
    // Past the saves that the login asked for.
    advance(2);
    watch(position, award);
    // Well within the second for which the settings' save can be held back, so a reward that
    // waited for it would be lost with the kill.
    advance(0.25);
    kill();
    login();
    AdPositions& positions = ads().positions();
    EXPECT_EQ(gold() - goldBefore, position == kAdGoldExg1 || position == kAdPosRelieve ? 50 : 0);
    // The comparison counts as 1 or 0, so a gold award expects no change of the diamonds.
    EXPECT_EQ(pets().wallet().getDiamond() - diamondsBefore,
              static_cast<int64_t>(award.items[0].count) * (award.items[0].id == ItemId::kDiamond));
    EXPECT_EQ(positions.getAwardedCountById(position, sub), awarded + 1);
    // The frog's rest is kept with its tasks, that of the other positions by position and
    // sub-entry.
    const int64_t restEnd =
        position == kAdPosFrog ? positions.getTaskCoolEndTime(position) : positions.getCoolEndTime(position, sub);
    EXPECT_GT(restEnd, clock.seconds());
  }
}

// The same for the rewards that the diamond ledger pays, answered or, their reply lost, settled by the balances.
TEST_F(AdOffersTest, ADiamondRewardItsCountAndItsCoolDownOutlastAKillRightAfterIt) {
  loginWithPets({12, 20});
  // The server's balance is set first and then fetched, so the purchase can be paid from the
  // wallet.
  server.editAccount([](devserver::Account& account) { account.diamond = 1000; });
  pets().diamonds().requestGetDiamond();
  settle();
  const struct {
    DiamondChange change;
    std::optional<int> sub;
  } cases[] = {
      {{.actId = kDiamondBuyGold, .chgValue = -10, .gold = 50}, {}},
      {{.actId = kAdPosDiamondStore, .chgValue = 10, .awardItems = AwardItems{.gid = 101}}, 101},
      {{.actId = kAdPosFrog, .chgValue = 15, .awardItems = AwardItems{.taskId = 1}}, 1},
  };
  for (const bool lost : {false, true}) {
    for (const auto& [change, sub] : cases) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(change.actId) << (lost ? " lost" : ""));
      // Buying gold has no position of its own in this table; its rest is looked up under the
      // position whose dialog offers it.
      const AdPosition position = change.actId == kDiamondBuyGold ? kAdPosRelieve : change.actId;
      // Each case after the rest of the one before.
      clock.advance(3600);
      advance(2);
      const double goldBefore = gold();
      const int64_t diamondsBefore = server.account().diamond;
      const int awarded = ads().positions().getAwardedCountById(position, sub);
      // The change is made on the server but its answer never arrives, so the outcome has to be
      // read from the balances.
      if (lost) server.fail("chgDiamond", "lose-reply");
      // As its dialog asks it: the spend is reported to the statistics, which hold the settings' save for a second.
      ASSERT_TRUE(pets().diamonds().requestChangeDiamond(change, position));
      // Killed within that second, once the change is answered or settled.
      advance(0.25);
      kill();
      login();
      AdPositions& positions = ads().positions();
      // Holds for both rounds: after a lost reply the change must count once, neither dropped nor
      // made a second time.
      EXPECT_EQ(server.account().diamond, diamondsBefore + change.chgValue);
      EXPECT_EQ(pets().wallet().getDiamond(), server.account().diamond);
      EXPECT_EQ(gold() - goldBefore, change.gold.value_or(0));
      // The purchase of gold has no sub-entry and its count is not compared; its rest is checked
      // below like the others'.
      if (sub) {
        EXPECT_EQ(positions.getAwardedCountById(position, sub), awarded + 1);
      }
      const int64_t restEnd =
          position == kAdPosFrog ? positions.getTaskCoolEndTime(position) : positions.getCoolEndTime(position, sub);
      EXPECT_GT(restEnd, clock.seconds());
    }
  }
}

TEST_F(AdOffersTest, TheFlyingTreasureComesAfter400SecondsTenTimesADay) {
  loginWithPets({8});
  OnlineReward& online = ads().online();
  const Heard treasures(EVENT_ONLINE_REWARD);
  online.restartOnlineSchedule();
  advance(350, 50);
  // Starting again does not reset a running wait: 350 and 50 seconds make up the 400. Restarting,
  // as above and in the loop, begins anew.
  online.startOnlineSchedule();
  EXPECT_FALSE(online.getOnlineReward());
  advance(50, 50);
  EXPECT_GE(online.getOnlineReward().value().count, 5);
  // Nor does a start take away a reward that is waiting.
  online.startOnlineSchedule();
  EXPECT_TRUE(online.getOnlineReward());

  // With the one above these are twelve waits, of which ten bring a treasure: the day's limit.
  for (int round = 0; round < 11; ++round) {
    online.restartOnlineSchedule();
    advance(400, 50);
  }
  EXPECT_EQ(treasures.size(), 10u);
}

TEST_F(AdOffersTest, ATaskGoesFromOpenToClaimableToReceivedAndStartsAgainNextDay) {
  // Progress before the login is not counted.
  ads().tasks().taskProgressUp(TaskId::kHehuaRw);
  EXPECT_EQ(std::ranges::max(ads().tasks().getTaskDatas(), {}, &TaskData::progress).progress, 0);

  loginWithPets({3});
  AdTasks& tasks = ads().tasks();
  const Heard completions(EVENT_TASK_COMPLETED);
  tasks.taskProgressUp(TaskId::kPexa);
  tasks.taskProgressUp(TaskId::kHehuaRw);
  // One step is not enough, so the reward cannot be taken yet. The second step makes it claimable,
  // and the task moves to the front of the list.
  EXPECT_FALSE(tasks.didRecvTaskRw(TaskId::kHehuaRw, TaskType::kDaily, ZyTime::GetToday()));
  tasks.taskProgressUp(TaskId::kHehuaRw);
  tasks.taskProgressUp(TaskId::kHehuaRw);
  EXPECT_EQ(completions.size(), 2u);
  EXPECT_EQ(tasks.getTaskDatas().front().id, TaskId::kHehuaRw);
  EXPECT_EQ(tasks.getTaskUnreadNum(), 1);

  EXPECT_THAT(tasks.didRecvTaskRw(TaskId::kHehuaRw, TaskType::kDaily, ZyTime::GetToday()).value(),
              ElementsAre(Item{ItemId::kRedDiamond, 100}));
  // Once received, the task goes to the back and no longer counts as unread. It is open again the
  // next day.
  EXPECT_EQ(tasks.getTaskDatas().back().id, TaskId::kHehuaRw);
  EXPECT_EQ(tasks.getTaskUnreadNum(), 0);
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(tasks.getTaskDatas().back().status, TaskStatus::kOpen);
}

TEST_F(AdOffersTest, FreeEggsComeEveryFiftiethBuyOrByChance) {
  loginWithPets({10});
  AdLotteries& lotteries = ads().lotteries();
  // Even with this rate the argument 6 gives an egg at each fiftieth buy and at no other, so the
  // count alone decides there.
  gUserDefaultMgr->write("kFreeEggsRate", 10000);
  for (int bought = 1; bought <= 100; ++bought) {
    lotteries.addEggsBuyCount();
    EXPECT_EQ(lotteries.checkForFreePetEggs(6), bought % 50 == 0 ? 1 : 0) << bought;
  }
  EXPECT_EQ(lotteries.checkForFreePetEggs(91), 0);
  // Here the rate does decide: four eggs, and the rate falls back to 0.
  EXPECT_EQ(lotteries.checkForFreePetEggs(7), 4);
  EXPECT_EQ(gUserDefaultMgr->read("kFreeEggsRate"), 0);
}

TEST_F(AdOffersTest, ASuperEvolutionStaysBelowTheTopLevel) {
  loginWithPets({8});
  // The best pet has level 8. From 6 the jump goes to 7, still below it; from 7 it would reach 8,
  // and 4 gets no offer either.
  for (const auto& [level, isOffered] : {std::pair{4, false}, {7, false}, {6, true}}) {
    // Written again for each case, so that neither chance nor an earlier draw decides the result.
    gUserDefaultMgr->write("kSuperLvupRate", 10000);
    PetData pet{.level = level};
    EXPECT_EQ(ads().lotteries().checkForSuperLvup(pet), isOffered) << level;
    EXPECT_EQ(pet.superLevel.value_or(0), isOffered ? 7 : 0);
  }
}

TEST_F(AdOffersTest, AChanceOfTenHitsNineTimesInAHundred) {
  constexpr int kTries = 40000;
  int hits = 0;
  for (int i = 0; i < kTries; ++i) {
    // Put back before each try, so that the tries do not build on one another.
    gUserDefaultMgr->write("kVedioFiveRate", 0);
    EXPECT_FALSE(ads().lotteries().isCanFiveRate(FightMode::kTower));
    hits += ads().lotteries().isCanFiveRate(FightMode::kPlunder);
  }
  // About 3600 hits are expected, give or take 200. That is some three and a half standard
  // deviations, so a correct draw very rarely falls outside.
  EXPECT_NEAR(hits, kTries * 0.09, kTries * 0.005);
}

TEST_F(AdOffersTest, AppsArePromotedOnceAnyConditionIsMet) {
  QrGameConfigs& promoted = gLaunch->LaunchQrGameConfigs;
  // Within one condition each part must hold, and the registration day does not. The condition
  // added below asks for the level alone, and one that is met is enough. Of the apps, the one
  // marked active is returned.
  promoted = {.conditions = {{.petLevel = 1, .regDay = 2}}, .adappConfigs = {{.id = 1}, {.id = 2, .active = 1}}};
  EXPECT_FALSE(ads().getAdAppConfig());
  promoted.conditions.push_back({.petLevel = 1});
  EXPECT_THAT(ads().getAdAppConfig().value(), ElementsAre(testing::Field(&QrGameConfig::id, 2)));
}

TEST_F(AdOffersTest, NonsenseInTheStoresCountsAsNothing) {
  loginWithPets({12});
  // A text, a number far beyond any integer, a mixed list and an object with a text as value: each
  // goes under each key in both stores, whatever kind that key really holds.
  for (const Json& nonsense : {Json("x"), Json(1e300), Json(Json::Array{1, "x"}), Json(Json::Object{{"2", "x"}})}) {
    for (const char* key : {"adAwardedDict", "kCompletedDict", "adCoolEndTimes", "kTaskDatas", "kTaskCoolEndTime1",
                            "kOnlineRwShowedCount", "kAddDiamond_101", "kSignInfo", "kBrelBindInfo", "stnumber"}) {
      gUserDefaultMgr->write(key, nonsense);
      gTodayMgr->write(key, nonsense);
    }
    // The nonsense is met by a fresh run and its login, which must get through it.
    restart();
    login();
    watch(kAdPosHehua, itemAward(ItemId::kGold, 1));
    // One video was watched, so 9 remain: the unreadable count was taken as 0, and the new one was
    // stored over it.
    EXPECT_EQ(ads().positions().getRemainCountById(kAdPosHehua), 9);
    EXPECT_EQ(ads().positions().getFrogUnreadNum(), 1);
  }
}

}  // namespace
}  // namespace lumora
