// The offers of gold and diamonds on the farm, on the roads by which the balances are unknown or a diamond change is
// unsettled: the start's record failed, lost or still on its way; a change's reply lost and in doubt, also over a
// restart; a full disk; midnight passing while the change is on its way. On each the player is told of every refusal,
// nothing is paid or charged twice, no video is counted twice, and the reward keeps its count and its cool-down.

#include "DiamondOffersTest.h"
#include "app/configs/Tables.h"
#include "app/configs/ToastId.h"
#include "app/configs/rows/MessageRows.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/DiamondLedger.h"

namespace lumora {
namespace {

const DiamondOffer kOffers[] = {
    kTenExchanges, kFreeExchange, kStorePack, kReliefForVideo, kReliefForDiamonds, kFrog,
};

enum class Road {
  /// The start's record, which tells the balances, and the asks after it answered 500.
  kStartsRecordFailed,
  kStartsRecordLost,
  kStartsRecordOnItsWay,
  /// The offer's own change, or the last one before it, with its reply lost and the balances refused: it is in doubt.
  kChangeInDoubt,
  /// The same, and the game started again before anything settles it.
  kChangeInDoubtOverARestart,
  /// No room on the disk as the offer is taken.
  kDiskFull,
  /// Taken in the day's last seconds, its change answered after midnight.
  kAcrossMidnight,
};

constexpr const char* kRoadNames[] = {"StartsRecordFailed", "StartsRecordLost",          "StartsRecordOnItsWay",
                                      "ChangeInDoubt",      "ChangeInDoubtOverARestart", "DiskFull",
                                      "AcrossMidnight"};

class DiamondOffersOnABadNetworkTest : public DiamondOffersTest,
                                       public testing::WithParamInterface<std::tuple<DiamondOffer, Road>> {
 protected:
  const DiamondOffer& offer() const override { return std::get<0>(GetParam()); }
  Road road() const { return std::get<1>(GetParam()); }

  void arrive() {
    const Road way = road();
    DiamondOffersTest::arrive([way](devserver::StandIn& server) {
      const char* fault = way == Road::kStartsRecordFailed     ? "500"
                          : way == Road::kStartsRecordLost     ? "lose-reply"
                          : way == Road::kStartsRecordOnItsWay ? "delay=60"
                                                               : nullptr;
      if (!fault) return;
      server.fail("pullData", fault);
      for (int ask = 0; ask < 2; ++ask) server.fail("getDiamond", way == Road::kStartsRecordOnItsWay ? "500" : fault);
    });
  }

  /// Takes the offer: its video is watched the first time only, and a second one is a fault.
  void take() {
    if (!driver().shows(offer().button)) return;
    if (!offer().video) beforeItGoes();
    press(offer().button);
    if (!driver().shows("ADTestAlertLayer")) return;
    EXPECT_EQ(videosWatched_, 0) << "a second video for one reward";
    ++videosWatched_;
    driver().until("ADTestAlertLayer/btnClose");
    driver().wait(0.1);
    beforeItGoes();
    press("ADTestAlertLayer/btnClose");
  }
  /// As the reward is asked for, the first time.
  void beforeItGoes() {
    if (std::exchange(gone_, true)) return;
    if (road() == Road::kDiskFull) driver().limitDisk(0);
    if (road() == Road::kAcrossMidnight) {
      driver().clock().advance(static_cast<double>(ZyTime::getOneDayRemainTime(ZyTime::GetCurrentTime()) - 1));
    }
  }
  bool gone_ = false;

  /// A change of another thing, whose reply is lost and whose balances do not come for a while.
  void loseAChange() {
    driver().server().fail("chgDiamond", "lose-reply");
    for (int ask = 0; ask < 3; ++ask) driver().server().fail("getDiamond", "500");
    ASSERT_TRUE(pets().diamonds().requestChangeDiamond({.actId = kDiamondEndHatch, .chgValue = -1}));
    driver().wait(0.5);
    ASSERT_TRUE(pets().diamonds().isUnsettled());
  }
};

TEST_P(DiamondOffersOnABadNetworkTest, EveryRefusalIsToldAndTheRewardIsPaidOnceForOneVideo) {
  arrive();
  drive::Driver& game = driver();
  const int64_t diamondsBefore = serverDiamonds();
  const int64_t videosBefore = serverVideos();
  const int awardedBefore = awarded();
  // Another change in doubt, where the offer's own cannot be.
  int64_t otherChange = 0;
  const bool ownChange = offer().diamonds != 0;
  if ((road() == Road::kChangeInDoubt || road() == Road::kChangeInDoubtOverARestart) && !ownChange) {
    loseAChange();
    otherChange = -1;
  }
  open();
  const double goldBefore = gold();

  if ((road() == Road::kChangeInDoubt || road() == Road::kChangeInDoubtOverARestart) && ownChange) {
    game.server().fail("chgDiamond", "lose-reply");
    for (int ask = 0; ask < 3; ++ask) game.server().fail("getDiamond", "500");
  }
  if (road() == Road::kAcrossMidnight) game.server().fail("chgDiamond", "delay=6");
  take();
  watch(1);
  const auto paid = [&] { return serverDiamonds() != diamondsBefore + otherChange || gold() > goldBefore; };
  // Taken a second time at once, while whatever kept it from being paid still holds.
  if (!paid()) take();
  watch(1);
  if (!paid()) {
    EXPECT_FALSE(toasts_.empty()) << "a refusal not told";
  }
  EXPECT_FALSE(shortageShown_) << "told that diamonds are short, with " << kBalance << " on the server";

  // Then the road mends.
  if (road() == Road::kDiskFull) game.limitDisk(std::nullopt);
  if (road() == Road::kChangeInDoubtOverARestart) {
    game.restart();
    game.until("HomeFrameLayer");
    game.wait(2);
    closeDialogs();
  }
  watch(70);
  if (!paid()) {
    closeDialogs();
    if (offer().position == kAdPosRelieve) pets().wallet().addGold(-gold());
    open();
    take();
    watch(8);
  }

  EXPECT_EQ(serverDiamonds(), diamondsBefore + otherChange + offer().diamonds) << "paid or charged other than once";
  EXPECT_EQ(pets().wallet().getDiamond(), serverDiamonds()) << "the figure";
  EXPECT_EQ(serverVideos(), videosBefore + (offer().video ? 1 : 0)) << "videos counted";
  if (offer().paysGold) {
    EXPECT_GT(gold(), goldBefore) << "no gold";
  }
  // Across midnight the video was counted on the day that it was watched, and the new day's offer is whole.
  const int countedToday = road() == Road::kAcrossMidnight ? 0 : awardedBefore + 1;
  if (offer().video) {
    EXPECT_EQ(awarded(), countedToday) << "the video's count";
  }
  if (offer().rests) {
    EXPECT_GT(restEnd(), ZyTime::GetCurrentTime()) << "no cool-down";
  }
  EXPECT_FALSE(pets().diamonds().isUnsettled());

  // What the reward wrote outlasts the game.
  const int awardedNow = awarded();
  const int64_t restNow = restEnd();
  game.restart();
  game.until("HomeFrameLayer");
  game.wait(1);
  EXPECT_EQ(awarded(), awardedNow);
  EXPECT_EQ(restEnd(), restNow);
  EXPECT_EQ(serverDiamonds(), diamondsBefore + otherChange + offer().diamonds);
}

INSTANTIATE_TEST_SUITE_P(Offers, DiamondOffersOnABadNetworkTest,
                         testing::Combine(testing::ValuesIn(kOffers),
                                          testing::Values(Road::kStartsRecordFailed, Road::kStartsRecordLost,
                                                          Road::kStartsRecordOnItsWay, Road::kChangeInDoubt,
                                                          Road::kChangeInDoubtOverARestart, Road::kDiskFull,
                                                          Road::kAcrossMidnight)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  kRoadNames[static_cast<size_t>(std::get<1>(info.param))];
                         });

}  // namespace
}  // namespace lumora
