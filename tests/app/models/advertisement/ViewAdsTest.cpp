// An ad group's limits, and its view ads on the way to the native side.
#include "AdTest.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/models/advertisement/ViewAds.h"
#include "support/RecordingNativeSide.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs in and gives the ad group three positions, then draws a unit for each. From the tests'
// results, kAdPosPlunder is position 9, kAdPosOffline is 12 and kAdPosRelieve is 14. Position 9
// has items and 12 has a goodsId as reward, while 14 has neither.
class ViewAdsTest : public AdTest {
 protected:
  void SetUp() override {
    login();
    // In position 9 the two entries of weight 999 must lose: adNo 7 is absent from adInfoList, and
    // adNo 2 is of adType 2. The entry of weight 1 is left, which is why the native side is later
    // expected to get the adId "native".
    group().setAdsInfo(fromJson<AdsInfo>(Json::parse(R"({
      "maxAwardTimes": 1,
      "adInfoList": [{"adNo": 1, "adId": "native", "adType": 1}, {"adNo": 2, "adId": "full", "adType": 2}],
      "posList": [
        {"positionId": 9, "exposureTimes": 1, "loseGoldRange": [10, 50],
         "items": [{"id": 101, "count": 3}, {"id": 201, "count": 9}, {"id": 101, "count": 4}],
         "infoList": [{"adNo": 7, "uiId": 1, "weight": 999}, {"adNo": 2, "uiId": 5, "weight": 999},
                      {"adNo": 1, "uiId": 2, "weight": 1}]},
        {"positionId": 12, "goodsId": 5, "awardTimes": 2, "infoList": [{"adNo": 2, "uiId": 1, "weight": 1}]},
        {"positionId": 14, "infoList": [{"adNo": 1, "uiId": 1, "weight": 1}]}]})")
                                             .value()));
    // The draw has to come before the tests, because showAdView passes on only a position that has
    // a drawn unit.
    for (const AdPosition position : {kAdPosPlunder, kAdPosOffline, kAdPosRelieve}) {
      group().getAndModAdInfoByPosition(position);
    }
  }

  AdGroup& group() { return ads().group(); }
  ViewAds& views() { return ads().views(); }
};

TEST_F(ViewAdsTest, OnlyADrawnUnitReachesTheNativeSide) {
  RecordingNativeSide phone(Platform::kAndroid);
  // Nothing was drawn for this position in SetUp, so both calls return false before they reach the
  // native side.
  EXPECT_FALSE(views().showAdView(kAdPosFrog, {}, false));
  EXPECT_FALSE(views().clearAd(kAdPosFrog));
  EXPECT_THAT(phone.calls, IsEmpty());

  EXPECT_TRUE(views().showAdView(kAdPosPlunder, {180, 160, 360, 960}, true));
  ASSERT_EQ(phone.calls.size(), 1u);
  EXPECT_EQ(phone.calls[0].method, "ad_loadAndShowNative");
  // The rectangle arrives as fractions of a 720 by 1280 screen, size before place: 360/720 = 0.5,
  // 960/1280 = 0.75, 180/720 = 0.25 and 160/1280 = 0.125.
  EXPECT_THAT(phone.calls[0].arguments.dump(),
              testing::HasSubstr(R"("native",9,0.5,0.75,0.25,0.125,"2;#1b1a20;80;#ffffff;#ffffff")"));
}

TEST_F(ViewAdsTest, AdsWithARewardOutlastTheClosingOfTheOthers) {
  const Heard cleared(EVENT_MIDDLE_AD_CLEAR);
  views().closeNoAwardAd();
  // Position 14 alone is cleared, as it has neither items nor a goodsId.
  EXPECT_THAT(cleared, ElementsAre(testing::Field(&AdCleared::positionId, 14)));
}

TEST_F(ViewAdsTest, RewardsAndViewsRunOut) {
  const auto rewardsLeft = [&](AdPosition position) {
    int count = 0;
    // Each round uses up one reward, so the count is what was left. The bound of 9 ends the loop
    // for a position without a limit.
    for (; count < 9 && group().checkAwardTimesByPositionId(position); ++count) group().addAwardedTimes(position);
    return count;
  };
  EXPECT_EQ(rewardsLeft(kAdPosRelieve), 9) << "an ad without a reward has no limit";
  // The position's own awardTimes of 2 goes before the group's maxAwardTimes of 1, which holds for
  // position 9 because that one sets no awardTimes.
  EXPECT_EQ(rewardsLeft(kAdPosOffline), 2);
  EXPECT_EQ(rewardsLeft(kAdPosPlunder), 1);
  EXPECT_EQ(rewardsLeft(kAdRdBox), 0);

  EXPECT_TRUE(group().checkAdExposureByPositionId(kAdPosPlunder));
  // One reported show uses up the exposureTimes of 1.
  views().didAdShowSuccess(kAdPosPlunder);
  EXPECT_FALSE(group().checkAdExposureByPositionId(kAdPosPlunder));
}

TEST_F(ViewAdsTest, ALossWithinItsRangeBecomesTheReward) {
  AdPositionInfo& record = *group().getAdInfoByPositionId(kAdPosPlunder);
  // A loss is a negative result whose size must lie in loseGoldRange, 10 to 50. A win, a draw, a
  // loss of 9 and a loss of 51 leave the record as it was, with 3 + 4 = 7 gold from its two gold
  // items.
  for (const double result : {20, 0, -9, -51}) EXPECT_FALSE(record.checkLoseGoldAd(result)) << result;
  EXPECT_EQ(record.awardGold, 7);

  EXPECT_TRUE(record.checkLoseGoldAd(-50));
  EXPECT_EQ(record.awardGold, 50);
  // Each gold item is set to the whole loss, while awardGold stays 50 and is not their sum. The
  // diamonds are untouched.
  EXPECT_THAT(record.items, ElementsAre(Item{ItemId::kGold, 50}, Item{ItemId::kDiamond, 9}, Item{ItemId::kGold, 50}));
}

TEST_F(ViewAdsTest, AClickPaysOnceEvenWhenTheInterstitialStaysUntilItIsClosed) {
  RecordingNativeSide phone(Platform::kAndroid);
  for (const bool isCleared : {true, false}) {
    // The answer tells whether the native side could take the interstitial down at the click. If
    // so, the click pays the 5 gold at once; if not, the payment waits for the first close. The
    // second close shows that the record is used up.
    phone.answers["ad_clearInterstitial"] = isCleared;
    ads().rewards().setAwardRecord(kAdPosOffline, itemAward(ItemId::kGold, 5));
    const double before = gold();
    views().didAdClickSuccess(kAdPosOffline, AdType::kInterstitial);
    EXPECT_EQ(gold() - before, isCleared ? 5 : 0);
    views().didAdCloseSuccess(kAdPosOffline, AdType::kInterstitial);
    views().didAdCloseSuccess(kAdPosOffline, AdType::kInterstitial);
    EXPECT_EQ(gold() - before, 5);
  }
}

TEST(AdGroupTest, APositionOfAGroupCarriesItsPresentation) {
  const auto info = fromJson<AdsInfo>(*Json::parse(
      R"({"posList": [{"positionId": 14, "posConfig": {"icon": "gold.png", "interstitialTip": "领取%d金币"}},
                      {"positionId": 12}]})"));
  ASSERT_TRUE(info);
  ASSERT_TRUE(info->posList[0].posConfig);
  EXPECT_EQ(info->posList[0].posConfig->icon, "gold.png");
  EXPECT_EQ(info->posList[0].posConfig->interstitialTip, "领取%d金币");
  // Tips and whole presentations that the JSON leaves out stay unset instead of becoming empty,
  // and the %d in a tip is kept as text.
  EXPECT_FALSE(info->posList[0].posConfig->midTip);
  EXPECT_FALSE(info->posList[1].posConfig);
}

}  // namespace
}  // namespace lumora
