// The offers of gold and diamonds on the farm, taken by a player whose network fails them at every step: the change
// refused unread or answered 500, its reply late while the dialog is closed, the game killed while the change is on
// its way and a moment after its reward shows, the button tapped twice at once. On each the player is told of every
// refusal, nothing is paid or charged twice, no video is counted twice, and the reward keeps its count and its
// cool-down across a restart.

#include "DiamondOffersTest.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "common/GameState.h"

namespace lumora {
namespace {

const DiamondOffer kOffers[] = {kTenExchanges, kStorePack, kReliefForDiamonds, kFrog};

enum class Road {
  /// The change dropped unread, then answered 500.
  kChangeRefused,
  kChangeFails,
  /// The change's reply late, and the offer's dialog closed meanwhile.
  kLateAndClosed,
  /// The game killed while the change is on its way, the server having paid it.
  kKilledOnItsWay,
  /// The game killed a moment after the reward shows.
  kKilledAfterTheReward,
  /// The button tapped twice in one moment, the change on its way a while.
  kTappedTwice,
};

struct AttackRoad {
  const char* name;
  Road road;
};

const AttackRoad kRoads[] = {
    {"ChangeRefused", Road::kChangeRefused},
    {"ChangeFails", Road::kChangeFails},
    {"LateAndClosed", Road::kLateAndClosed},
    {"KilledOnItsWay", Road::kKilledOnItsWay},
    {"KilledAfterTheReward", Road::kKilledAfterTheReward},
    {"TappedTwice", Road::kTappedTwice},
};

class DiamondOffersUnderAttackTest : public DiamondOffersTest,
                                     public testing::WithParamInterface<std::tuple<DiamondOffer, AttackRoad>> {
 protected:
  const DiamondOffer& offer() const override { return std::get<0>(GetParam()); }
  Road road() const { return std::get<1>(GetParam()).road; }

  /// Takes the offer, watching its video where one is asked: more than one for one reward is a fault.
  void take(bool twice = false) {
    if (!driver().shows(offer().button)) return;
    if (twice) {
      driver().doubleTap(offer().button);
      driver().wait(0.3);
    } else {
      press(offer().button);
    }
    if (!driver().shows("ADTestAlertLayer")) return;
    ++videosWatched_;
    driver().until("ADTestAlertLayer/btnClose");
    driver().wait(0.1);
    if (twice) {
      driver().doubleTap("ADTestAlertLayer/btnClose");
      driver().wait(0.3);
    } else {
      press("ADTestAlertLayer/btnClose");
    }
  }

  void kill() {
    GameState::abandonAll();
    driver().restart();
    driver().until("HomeFrameLayer");
    driver().wait(2);
    closeDialogs();
  }
};

TEST_P(DiamondOffersUnderAttackTest, EachRefusalIsToldAndTheRewardIsPaidOnceForOneVideo) {
  arrive();
  drive::Driver& game = driver();
  const int64_t diamondsBefore = serverDiamonds();
  const int64_t videosBefore = serverVideos();
  const int awardedBefore = awarded();
  open();
  const double goldBefore = gold();

  if (road() == Road::kChangeRefused) game.server().fail("chgDiamond", "refuse");
  if (road() == Road::kChangeFails) game.server().fail("chgDiamond", "500");
  if (road() == Road::kLateAndClosed || road() == Road::kKilledOnItsWay) game.server().fail("chgDiamond", "delay=6");
  if (road() == Road::kTappedTwice) game.server().fail("chgDiamond", "delay=1");
  take(road() == Road::kTappedTwice);
  if (road() == Road::kKilledOnItsWay) {
    game.wait(0.2);
    kill();
  }
  if (road() == Road::kLateAndClosed) {
    game.wait(0.2);
    closeDialogs();
  }
  watch(road() == Road::kKilledAfterTheReward ? 0.4 : 2);
  if (road() == Road::kKilledAfterTheReward) kill();
  const auto paid = [&] { return serverDiamonds() != diamondsBefore || gold() > goldBefore; };
  if (!paid()) {
    EXPECT_FALSE(toasts_.empty()) << "a refusal not told";
  }
  watch(70);
  if (!paid() && gold() <= goldBefore) {
    // The player tries again, as a told refusal asks.
    closeDialogs();
    if (offer().position == kAdPosRelieve) pets().wallet().addGold(-gold());
    open();
    take();
    watch(8);
  }

  EXPECT_EQ(serverDiamonds(), diamondsBefore + offer().diamonds) << "paid or charged other than once";
  EXPECT_EQ(pets().wallet().getDiamond(), serverDiamonds()) << "the figure";
  EXPECT_EQ(videosWatched_, offer().video ? 1 : 0) << "videos asked of the player";
  EXPECT_EQ(serverVideos(), videosBefore + (offer().video ? 1 : 0)) << "videos counted";
  if (offer().video) {
    EXPECT_EQ(awarded(), awardedBefore + 1) << "the video's count";
  }
  if (offer().rests) {
    EXPECT_GT(restEnd(), ZyTime::GetCurrentTime()) << "no cool-down";
  }
  EXPECT_FALSE(pets().diamonds().isUnsettled());
}

INSTANTIATE_TEST_SUITE_P(Offers, DiamondOffersUnderAttackTest,
                         testing::Combine(testing::ValuesIn(kOffers), testing::ValuesIn(kRoads)), [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace lumora
