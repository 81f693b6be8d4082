/*
 * Follows a rewarded video from the request to the payment. A request hands over a position and an
 * award record, the network's messages tell whether the video was earned, and the close settles it
 * a frame later by paying the record or dropping it. The first fixture looks at that path and at
 * what the positions pay, count and rest. The second puts a recording native side in place of the
 * phone and looks at which network row is chosen, which unit it plays and what happens when it has
 * none.
 */
#include "app/models/advertisement/AdTest.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/st/STManager.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedVideoTest : public AdTest {
 protected:
  RewardedVideoTest() {
    loginWithPets({12, 20});
    // Read after the login, so that the tests compare against the gold that the player starts
    // with.
    goldBefore = gold();
  }

  void requestGold() { ads().video().showVedioAd(kAdPosOffline, itemAward(ItemId::kGold, 500), 2); }

  double goldBefore = 0;
};

TEST_F(RewardedVideoTest, AWatchedVideoIsPaidCountedAndReported) {
  const Heard closes(EVENT_MGR_AD_CLOSED);
  // Drops what the login queued, so that the labels below come from this one video and their order
  // can be checked exactly.
  gZySTMgr->queue().clearAllEvent();
  requestGold();
  EXPECT_EQ(host.simulatedAds.at(0).positionId, 12);
  playToEnd(eventAt(kAdPosOffline));

  EXPECT_EQ(gold(), goldBefore + 500);
  EXPECT_TRUE(closes.at(0).adPlayEnd);
  EXPECT_FALSE(ads().video().isPlaying());
  EXPECT_EQ(ads().positions().getRemainCountById(kAdPosOffline), 9);
  EXPECT_EQ(ads().positions().getCompletedCountById(kAdPosOffline), 1);
  EXPECT_EQ(ads().getAdTotal(), 1);
  std::vector<std::string> labels;
  for (const QueuedEvent& event : gZySTMgr->queue().getAllEvent()) labels.push_back(event.label);
  EXPECT_THAT(labels, ElementsAre("12_2;2;;7", "12_2;8;;7", "12_2;9;;7", "12_2;4;;7", "12_2;3;;7"));

  // The network repeats itself.
  playToEnd(eventAt(kAdPosOffline));
  // The first close used up the record, so the same messages heard again find nothing to pay.
  EXPECT_EQ(gold(), goldBefore + 500);
}

TEST_F(RewardedVideoTest, ASkippedVideoPaysNothingEvenWhenItsRewardComesLate) {
  const Heard closes(EVENT_MGR_AD_CLOSED);
  requestGold();
  sendMsg(EVENT_MIDDLE_AD_SHOWED, eventAt(kAdPosOffline));
  EXPECT_TRUE(gHooks->models->isVideoShowing());
  close(eventAt(kAdPosOffline, 404));
  EXPECT_EQ(closes.at(0).code, 404);

  // This reward comes after the close has been settled. It must not be remembered, or the next
  // request would be paid by a close without a reward of its own.
  sendMsg(EVENT_MIDDLE_AD_REWARDED, eventAt(kAdPosOffline));
  EXPECT_FALSE(ads().video().isPlaying());
  requestGold();
  close(eventAt(kAdPosOffline));
  // Counts over both closes, the one with code 404 and the one after the late reward.
  EXPECT_EQ(std::ranges::count(closes, true, &AdClosed::adPlayEnd), 0);
  EXPECT_EQ(gold(), goldBefore);
}

TEST_F(RewardedVideoTest, ARewardWithinAFrameOfTheCloseCounts) {
  requestGold();
  // Sent directly and not through close(), which would let the frame pass before the reward could
  // arrive.
  sendMsg(EVENT_MIDDLE_AD_CLOSED, eventAt(kAdPosOffline));
  sendMsg(EVENT_MIDDLE_AD_REWARDED, eventAt(kAdPosOffline));
  advance(kFrame);
  EXPECT_EQ(gold(), goldBefore + 500);
}

TEST_F(RewardedVideoTest, AnotherAdsCloseNeitherTakesNorDropsTheReward) {
  requestGold();
  sendMsg(EVENT_MIDDLE_AD_REWARDED, eventAt(kAdPosOffline));
  // The reward is already noted for the offline position. The other position's close is not
  // counted and leaves the note in place, which is why the next close for the right position can
  // still pay.
  close(eventAt(kAdPosHehua));
  EXPECT_EQ(ads().positions().getCompletedCountById(kAdPosHehua), 0);
  EXPECT_EQ(gold(), goldBefore);

  // As the game's own promotion reports itself.
  AdEvent own = eventAt(kAdPosOffline);
  // The close is matched by its position; a different ad type does not keep the reward back.
  own.adType = AdType::kInterstitial;
  close(own);
  EXPECT_EQ(gold(), goldBefore + 500);
}

TEST_F(RewardedVideoTest, WithoutANetworkTheCallerGetsItsButtonBack) {
  const Heard failures(EVENT_MGR_AD_SHOWED);
  gZySTMgr->queue().clearAllEvent();
  ui.online = false;
  requestGold();
  EXPECT_EQ(failures.at(0).code, 300);
  // The message names the position, so the caller that waits on it can tell that the failure is
  // its own.
  EXPECT_EQ(failures.at(0).positionId, kAdPosOffline);
  EXPECT_THAT(host.toastIds, ElementsAre(ToastId::kNetworkNotAvailable));
  EXPECT_THAT(host.toasts, IsEmpty());
  EXPECT_THAT(host.simulatedAds, IsEmpty());
  // Without a network the request ends before it is reported, so no event is queued either.
  EXPECT_THAT(gZySTMgr->queue().getAllEvent(), IsEmpty());
}

// Whether an award is shown and how long the position rests are separate matters, and neither
// decides whether it is paid. The offer is the same in the two kAdPosLiaoshi rows except for a
// third field, which alone turns the showing off.
TEST_F(RewardedVideoTest, SomePositionsShowTheirItemsAndSomeRest) {
  const struct {
    AdPosition position;
    AwardItem item;
    bool shows;
    int64_t restMinutes;
  } cases[] = {
      {kAdPosRelieve, {ItemId::kGold, 5}, true, 7},     {kAdPosHehua, {ItemId::kGold, 5}, true, 0},
      {kAdPosLiaoshi, {ItemId::kGold, 5}, true, 0},     {kAdPosLiaoshi, {ItemId::kGold, 5, true}, false, 0},
      {kAdGoldExg1, {ItemId::kGold, 5}, false, 12},     {kAdGoldExg10, {ItemId::kGold, 5}, false, 2880},
      {kAdPosTrial, {ItemId::kTrialCoin, 5}, true, 5},  {kAdPosTower, {ItemId::kTrialCoin, 5}, false, 0},
      {kAdPosEggStore, {freeEggItem(3), 1}, false, 10}, {kAdPosFreeEggs, {freeEggItem(3), 4}, false, 0},
  };
  for (const auto& [position, item, shows, restMinutes] : cases) {
    SCOPED_TRACE(static_cast<int>(position));
    const Heard awards(EVENT_GET_AD_AWARD);
    watch(position, ItemsAward{{item}});
    // The flag counts as 0 or 1, so a shown award has to be announced exactly once.
    EXPECT_EQ(awards.size(), shows);
    // The rest is counted in minutes and the clock in seconds: 7 minutes end 420 seconds from now,
    // and a position without a rest has an end time of 0.
    EXPECT_EQ(ads().positions().getCoolEndTime(position), restMinutes ? clock.seconds() + restMinutes * 60 : 0);
  }
  // Six rows offer 5 gold, three of them without showing it, and all six are paid: 30. The two
  // trial coin rows make 10 in the same way.
  EXPECT_EQ(gold(), goldBefore + 30);
  EXPECT_EQ(pets().wallet().getTrial(), 10);
}

TEST_F(RewardedVideoTest, EachServerRewardIsAskedOfItsOwnMethod) {
  const auto box = std::make_shared<PetData>(PetData{.id = 9, .level = 20, .state = PetState::kBox, .quality = 1});
  const struct {
    AdPosition position;
    AwardRecord record;
    std::string method;
  } cases[] = {
      {kAdPosOnline, itemAward(ItemId::kDiamond, 5), "chgDiamond"},
      {kAdPosBonus, ItemsAward{{{.id = ItemId::kRedDiamond, .day = 3}}}, "recvFundItem"},
      {kAdPosRotDraw, {}, "rotDwOpenAd"},
      {kAdPosNewPetRD, NewPetAward{5, 2}, "recvMergePetRw"},
      {kAdPosAddRich, {}, "chessOpenAd"},
      {kAdPosSignRd, SignAward{1, 1}, "signInRetOpenAd2"},
      {kAdRegisterRD, {}, "newRecvRd"},
      {kAdRdBox, {}, "rcRdBox"},
      {kAdRdDraw, {}, "rcRdDraw"},
      {kAdRdLhBox, BoxAward{box}, "rcLhBox"},
      {kAdRdDpBox, BoxAward{box}, "rcDwnBox"},
      {kAdPosSignAct, SignActAward{2}, "rcSignActivityReward"},
  };
  for (const auto& [position, record, method] : cases) {
    // Emptied for every row, since the login or the row before may have left requests behind.
    takeMethods();
    watch(position, record);
    // Two requests go out for a video: the one that claims the reward and the one that reports the
    // ad. Their order is left open.
    EXPECT_THAT(takeMethods(), testing::UnorderedElementsAre(method, "openAd"));
  }
}

TEST_F(RewardedVideoTest, ASuperEvolutionChangesThePetInPlace) {
  const Heard evolutions(EVENT_SUPER_LVUP);
  const PetPtr pet = pets().roster().getPetDataById(1);
  // The super fields hold what the pet is to become, and the award applies them to level, picture
  // and type.
  pet->superLevel = pet->superPicId = 14;
  pet->superType = 3;
  watch(kAdPosSuperLvup, ItemsAward{{{.id = ItemId::kSuperEvolution, .petData = pet}}});
  // The message carries the very same object, so whoever holds the pointer sees the change.
  EXPECT_EQ(evolutions.at(0).data, pet);

  restart();
  // Looked up again after the restart, because only a pet read back from storage shows that the
  // evolution was saved.
  const PetData& saved = *pets().roster().getPetDataById(1);
  EXPECT_EQ(std::tie(saved.level, saved.picId, saved.type), std::tuple(14, 14, 3));
  // Cleared once applied, so that the evolution does not stay pending.
  EXPECT_FALSE(saved.superLevel);
}

/// On a phone that chooses among the channel's networks itself.
class AdNetworksTest : public AdTest {
 protected:
  // The phone's answers are in place before the restart, and the rows are set after the login. The
  // phone supports the sdk ids 2, 3, 9 and 99, so a row with another id cannot be chosen.
  void startWith(std::vector<SdkConfig> rows, int channel = 1) {
    phone.answers = {{"ad_getSurportSdkIds", "2,3,9,99"}, {"device_getChannelId", channel}};
    restart();
    login();
    ads().networks().setSDKConfigs(std::move(rows));
  }

  /// The placements that the native side has been asked to play since the last time.
  std::vector<std::string> played() {
    std::vector<std::string> units;
    // Taking the calls also empties the record, so the next look starts from nothing. "A>B" means
    // that A is played and B is named as the one to follow.
    for (const auto& call : std::exchange(phone.calls, {})) {
      if (call.method != "ad_loadAndShowVideo") continue;
      units.push_back(*call.arguments["adId"].string() + ">" + *call.arguments["nxtAdId"].string());
    }
    return units;
  }

  void request() { ads().video().showVedioAd(kAdPosOffline, itemAward(ItemId::kGold, 1)); }
  int currentRow(bool force = false) {
    const SdkConfig* row = ads().networks().getCurSdkConfig(force);
    // 0 stands for no row at all.
    return row ? row->id : 0;
  }

  // Two plays a day, a rest of 30 seconds after a play, and two units to take turns.
  const SdkConfig best{.id = 1, .sdkId = 2, .priority = 9, .limit = 2, .coolTime = 30, .adIds = {"A", "B"}};
  const SdkConfig second{.id = 2, .sdkId = 3, .priority = 5, .limit = 9, .adIds = {"C"}};
  const SdkConfig noAd{.id = kNoAdSdkId, .sdkId = kNoAdSdkId, .limit = 9};
  RecordingNativeSide phone{Platform::kIos};
};

TEST_F(AdNetworksTest, TheBestRowPlaysItsUnitsInTurnUntilItRestsOrIsUsedUp) {
  // Three rows outrank best with priority 20 and still lose: one has an sdk id that the phone does
  // not support, one opens only on day 3, and one has a limit of 0.
  startWith({second,
             {.id = 3, .sdkId = 4, .priority = 20, .limit = 9},
             {.id = 4, .sdkId = 2, .priority = 20, .day = {3, 7}, .limit = 9},
             {.id = 5, .sdkId = 2, .priority = 20, .limit = 0},
             best});
  for (int i = 0; i < 3; ++i) request();
  EXPECT_THAT(played(), ElementsAre("A>B", "B>A", "A>B"));

  playToEnd(eventAt(kAdPosOffline, 200, best.id, best.sdkId));
  // After exactly 30 seconds the row still rests, and the 31st second brings it back.
  clock.advance(30);
  EXPECT_EQ(currentRow(), second.id);
  clock.advance(1);
  EXPECT_EQ(currentRow(), best.id);
  request();
  playToEnd(eventAt(kAdPosOffline, 200, best.id, best.sdkId));
  // The rest is long over, so what keeps the row out now is its limit of 2, used up by the second
  // play.
  clock.advance(60);
  EXPECT_EQ(currentRow(), second.id);

  // A new day gives the row its plays back. One day later it is day 3, and the row with priority
  // 20 comes into its range.
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(currentRow(), best.id);
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(currentRow(), 4);
}

TEST_F(AdNetworksTest, AnEarlyLoadFailureFallsThroughToTheNextNetworkOnlyOutsideTheSecondEdition) {
  const struct {
    int channel;
    double delay;
    bool fallsThrough;
  } cases[] = {{1, 2, true}, {1, 4, false}, {33, 2, false}};
  for (const auto [channel, delay, fallsThrough] : cases) {
    clock.advance(10);
    startWith({best, second}, channel);
    const Heard failures(EVENT_MGR_AD_SHOWED);
    request();
    clock.advance(delay);
    // The load fails 2 or 4 seconds after the request; the limit for an early failure lies between
    // them.
    sendMsg(EVENT_MIDDLE_AD_LOADED, eventAt(kAdPosOffline, 500, best.id, best.sdkId));
    EXPECT_EQ(played().size(), fallsThrough ? 2u : 1u);
    // The player hears of the failure only when no other network takes over.
    EXPECT_EQ(failures.size(), !fallsThrough);
    // An early failure moves on to the next row even in channel 33, where the video itself is not
    // retried, so the next request would use the second network.
    EXPECT_EQ(currentRow(), delay < 3 ? second.id : best.id);
  }
}

TEST_F(AdNetworksTest, WithTheNetworksSwitchedOffTheRewardComesWithoutAnAd) {
  server.setOnlineRules("{sdkOff = {{channel = {-1}}}}");
  startWith({best, noAd});
  // Forcing the choice passes over the switch and still gives the real network's row.
  EXPECT_EQ(currentRow(/*force=*/true), best.id);
  const double before = gold();
  request();
  // No network message is sent here; a frame is all that the payment needs.
  advance(kFrame);
  EXPECT_THAT(played(), IsEmpty());
  EXPECT_EQ(gold(), before + 1);
}

TEST_F(AdNetworksTest, ARowWithNothingToPlayFailsInsteadOfLockingThePlayerIn) {
  SdkConfig own{.id = kSelfPromotionSdkId, .sdkId = kSelfPromotionSdkId, .limit = 9};
  startWith({});
  const Heard failures(EVENT_MGR_AD_SHOWED);
  // No rows at all give 501. A row without units and a self promotion without videos are both
  // chosen but have nothing to play, which gives 502.
  for (const auto& rows : {std::vector<SdkConfig>{}, {{.id = 1, .sdkId = 2, .limit = 9}}, {own}}) {
    ads().networks().setSDKConfigs(rows);
    request();
    EXPECT_EQ(failures.back().code, rows.empty() ? 501 : 502);
  }
  EXPECT_THAT(host.toasts,
              ElementsAre("广告尚未准备好，请稍后再试", "广告加载失败，请稍后再试", "广告加载失败，请稍后再试"));
  EXPECT_THAT(ui.selfAds, IsEmpty());

  own.appDatas = {{.video = "1"}, {.video = "2"}};
  ads().networks().setSDKConfigs({own});
  // The current video and the next one are joined: "12" plays 1 with 2 to follow, then they change
  // places.
  for (const char* expected : {"12", "21", "12"}) {
    request();
    EXPECT_EQ(ui.selfAds.back().video + ui.selfAds.back().nxtVideo, expected);
  }
}

TEST_F(AdNetworksTest, OnlyARealNetworksFirstUnitIsPreloaded) {
  const auto preloaded = [&](std::vector<SdkConfig> rows) {
    startWith(std::move(rows));
    // The restart makes calls of its own, and only the preload's may count.
    phone.calls.clear();
    ads().video().preloadVideo();
    const auto call = std::ranges::find(phone.calls, "ad_loadVideo", &RecordingNativeSide::Call::method);
    return call == phone.calls.end() ? "nothing" : *call->arguments["adId"].string();
  };
  // The choice goes by priority and not by the order of the rows, so best comes first although it
  // is listed last.
  EXPECT_EQ(preloaded({second, best}), "A");
  EXPECT_EQ(preloaded({noAd}), "nothing");

  // Nobody waits for it, so its failure tells nobody.
  const Heard failures(EVENT_MGR_AD_SHOWED);
  sendMsg(EVENT_MIDDLE_AD_LOADED, eventAt(AdPosition{}, 500));
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_THAT(host.toasts, IsEmpty());
}

TEST_F(AdNetworksTest, InterstitialsKeepNinetySecondsApart) {
  startWith({});
  // The waits add up and so do the calls: one at 0 seconds, still one at 60, and the second at 90.
  for (const auto& [wait, shown] : {std::pair{0, 1}, {60, 1}, {30, 2}}) {
    clock.advance(wait);
    ads().video().showInterstitialAd(60);
    EXPECT_EQ(std::ranges::count(phone.calls, "ad_loadAndShowInterstitial", &RecordingNativeSide::Call::method), shown);
  }
}

}  // namespace
}  // namespace lumora
