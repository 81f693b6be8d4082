// The older ad dialog, its frames and the embedded panel, against the desktop's stand-in ads.
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/ViewAds.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/views/advertisement/ADAlertLayer.h"
#include "app/views/advertisement/ADNormalLayer.h"
#include "app/views/advertisement/ADTestNode.h"
#include "base/JsonFields.h"
#include "engine/text/Label.h"
#include "support/Heard.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

class LegacyAdViewsTest : public UiTest {
 protected:
  // Replaces the ad records of the shared ad manager. The parse result is dereferenced unchecked,
  // so the text has to be valid JSON.
  static void setGroup(std::string_view json) {
    gMgr->getAdManager().group().setAdsInfo(fromJson<AdsInfo>(*Json::parse(json)));
  }
  // The type is always kBanner, even for events sent to a dialog showing a video. The position is
  // what ties an event to its dialog.
  static AdEvent at(AdPosition position, int code = kNativeSuccess) {
    return {.adType = AdType::kBanner, .code = code, .positionId = static_cast<int>(position)};
  }
};

TEST_F(LegacyAdViewsTest, APositionWithoutARecordClosesAtOnce) {
  // This test sets no group, so there is no record from which the dialog could take an ad.
  showADAlertLayer({.positionId = kAdPosBonus});
  game.frame();
  EXPECT_FALSE(game.shows("ADAlertLayer"));
}

TEST_F(LegacyAdViewsTest, AViewAdShowsItsFrameWhenItHasShownAndClosesOnItsClick) {
  // The listener must exist before the tap, as it can only count events sent while it is alive.
  const Heard clicked(EVENT_MIDDLE_AD_CLICKED);
  showADAlertLayer({.positionId = kAdPosRelieve, .uiId = 4, .adType = AdType::kNativeExpress});
  game.frame();
  // The desktop's stand-in has answered that it shows.
  EXPECT_TRUE(game.shows("ADTestNode"));
  // The uiId of 4 in the call selects this frame.
  EXPECT_TRUE(game.shows("ADUiBg4Layer"));
  EXPECT_EQ(game.text("ADTestNode/labInfo"), "展位14 我是广告");
  game.tap("ADTestNode/btnAd");
  game.frame();
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_FALSE(game.shows("ADAlertLayer"));
  // Closing cleared the stand-in too.
  EXPECT_FALSE(game.shows("ADTestNode"));
}

TEST_F(LegacyAdViewsTest, AFailedViewAdClosesItsDialogButAFailedVideoDoesNot) {
  for (const AdType type : {AdType::kBanner, AdType::kVideo}) {
    // The returned handle turns false once the dialog is gone, so the checks below test it before
    // they use it.
    const auto again = showADAlertLayer({.positionId = kAdPosRelieve, .uiId = 3, .adType = type});
    game.frame();
    // A failure at another position must leave this dialog open.
    sendMsg(EVENT_MIDDLE_AD_SHOWED, at(kAdPosFrog, 500));
    EXPECT_TRUE(again);
    sendMsg(EVENT_MIDDLE_AD_SHOWED, at(kAdPosRelieve, 500));
    // The dialog may still exist while it is hiding, and that counts as closed here. After code
    // 500 the banner's dialog is closed and the video's is open.
    EXPECT_EQ(bool(again) && !again->getHiding(), type == AdType::kVideo);
    // The end of play closes the video's dialog. For the banner it arrives when the dialog is
    // already closing or gone and must do no harm.
    sendMsg(EVENT_MIDDLE_AD_PLAY_END, at(kAdPosRelieve));
    EXPECT_FALSE(again && !again->getHiding());
    // Lets the closed dialog leave the scene before the next type opens its own.
    game.frame();
  }
}

TEST_F(LegacyAdViewsTest, ARewardedFrameAsksBeforeItClosesAndPlaysItsVideo) {
  // Position 2 is kAdPosHehua and position 4 is kAdPosEggStore. The count of 5000 and preTip are
  // what the frame shows further down.
  setGroup(R"({"posList": [
      {"positionId": 2, "items": [{"id": 101, "count": 5000}], "posConfig": {"preTip": "看视频领取", "lastTip": "金币"}},
      {"positionId": 4, "items": [{"id": 101, "count": 10}], "posConfig": {}}]})");
  const std::pair<AdPosition, AlertId> cases[] = {{kAdPosHehua, AlertId::kADDidClosedWarming},
                                                  {kAdPosEggStore, AlertId::kSignADDidClosedWarming}};
  for (const auto& [position, warning] : cases) {
    showADAlertLayer({.positionId = position, .uiId = 1});
    game.frame();
    ASSERT_TRUE(game.shows("ADUiBg1Layer/btnVideo"));
    // Closing does not close at once: it brings up a warning, with a different alert id for each
    // of the two positions, and only the right button there ends the dialog.
    game.tap("ADUiBg1Layer/btnClose");
    game.frame();
    ASSERT_TRUE(alertRoot().getAlertLayerWithId(warning)) << static_cast<int>(position);
    game.tap("NormalAlertLayer/btnRight");
    game.frame();
    EXPECT_FALSE(game.shows("ADAlertLayer"));
  }

  showADAlertLayer({.positionId = kAdPosHehua, .uiId = 1});
  game.frame();
  EXPECT_EQ(game.text("ADUiBg1Layer/labTip"), "看视频领取");
  EXPECT_TRUE(game.shows("ADUiBg1Layer/text=5000"));
  game.tap("ADUiBg1Layer/btnVideo");
  game.until("ADTestAlertLayer/btnClose", 3);
  EXPECT_FALSE(game.shows("ADAlertLayer"));
}

TEST_F(LegacyAdViewsTest, TheGoldGoesLiterallyIntoTheFirstPlaceholderOfAServersTip) {
  setGroup(R"({"posList": [
      {"positionId": 14, "items": [{"id": 101, "count": 8000}], "posConfig": {"interstitialTip": "领%s取%d{}%n"}},
      {"positionId": 4, "items": [{"id": 101, "count": 8000}], "posConfig": {"interstitialTip": "领取%d"}}]})");
  place(create<ADUiBg2Layer>(kAdPosRelieve, AdType::kInterstitial), {});
  game.frame();
  // Only the first %s gives way to the gold, and the rest of the server's text stays as it is.
  // Used as a format string, it would make %d, {} and %n ask for arguments that nobody passes.
  EXPECT_EQ(game.text("ADUiBg2Layer/nodeLeft/labTip"), "领8000取%d{}%n");
  // The egg store shows no gold.
  place(create<ADUiBg2Layer>(kAdPosEggStore, AdType::kInterstitial), {});
  game.frame();
  // Position 4 has the same count of 8000, yet its tip stays empty instead of showing a text
  // without the amount.
  EXPECT_EQ(game.text("ADUiBg2Layer/nodeRight/labTip"), "");
}

TEST_F(LegacyAdViewsTest, TheStandInGoesWithTheClearingsThatConcernIt) {
  struct Case {
    AdType nodeType;
    AdCleared cleared;
    bool removed;
  };
  // The node stands at position 2. A native one goes with a clearing of everything or of its
  // position, even one typed kBanner, but stays when position 3 is cleared. A banner goes with any
  // of these banner clearings, here one for position 3, and an interstitial ignores them.
  const Case cases[] = {
      {AdType::kNative, {.adType = AdType::kAll}, true},
      {AdType::kNative, {.adType = AdType::kBanner, .positionId = 2}, true},
      {AdType::kNative, {.adType = AdType::kNative, .positionId = 3}, false},
      {AdType::kBanner, {.adType = AdType::kBanner, .positionId = 3}, true},
      {AdType::kInterstitial, {.adType = AdType::kBanner}, false},
  };
  for (const Case& test : cases) {
    const Heard showed(EVENT_MIDDLE_AD_SHOWED);
    // A weak reference does not keep the node alive, so it turning empty is the proof of removal.
    const Weak<ADTestNode> node = &place(create<ADTestNode>(kAdPosHehua, test.nodeType), {});
    game.frame();
    EXPECT_EQ(showed.size(), 1u);
    sendMsg(EVENT_MIDDLE_AD_VISIBLE, {.positionId = 2, .visible = false});
    EXPECT_FALSE(node->isVisible());
    sendMsg(EVENT_MIDDLE_AD_CLEAR, test.cleared);
    game.frame();
    EXPECT_EQ(!node, test.removed) << static_cast<int>(test.nodeType);
    // A survivor is taken out by hand, or it would still be there to react to the events of the
    // next case.
    if (node) node->removeFromParent();
  }

  const Heard ended(EVENT_MIDDLE_AD_PLAY_END);
  place(create<ADTestNode>(kAdPosFreeEggs, AdType::kVideo), {});
  game.frame();
  EXPECT_EQ(game.text("ADTestNode/btnAd/Label"), "2s");
  // Just over the two seconds the button counted down from, so the end of play must have been
  // reported once.
  game.wait(2.1);
  // Asserted, because the next line indexes the first event.
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].msg, " ## ## ##8");
  EXPECT_FALSE(game.shows("ADTestNode"));
}

TEST_F(LegacyAdViewsTest, APanelStepsAsideForDialogsAndRefreshesOnlyWhereItShould) {
  // At the same position a native ad refreshes every 30 seconds, while a banner has no interval at
  // all.
  EXPECT_EQ(create<ADNormalLayer>(ADNormalParams{.positionId = kAdPosOnline, .adType = AdType::kNative})
                ->getRefreshInterval(),
            30);
  EXPECT_FALSE(create<ADNormalLayer>(ADNormalParams{.positionId = kAdPosOnline, .adType = AdType::kBanner})
                   ->getRefreshInterval());

  // The strip ad is defined once under adNo 1 and position 14 refers to it by that number. The
  // panel below passes no type and relies on this record.
  setGroup(R"({"adInfoList": [{"adNo": 1, "adId": "strip", "adType": 3}],
               "posList": [{"positionId": 14, "infoList": [{"adNo": 1, "uiId": 3, "weight": 1}]}]})");
  const Heard visibility(EVENT_MIDDLE_AD_VISIBLE);
  ADNormalLayer& panel = place(create<ADNormalLayer>(ADNormalParams{.positionId = kAdPosRelieve}), {});
  game.frame();
  ASSERT_TRUE(panel.isRefreshing());
  // Any dialog will do. The panel gives up its wish to be visible and also announces it, so that
  // whoever draws the ad can hide it.
  pushAlert<AlertLayerBase>();
  game.frame();
  EXPECT_FALSE(panel.getWantsVisible());
  ASSERT_FALSE(visibility.empty());
  EXPECT_FALSE(visibility.back().visible);

  alertRoot().popAllAlertLayer();
  // The panel returns with a delay after the last dialog goes: still hidden after 0.3 seconds,
  // visible again by 0.6.
  game.wait(0.3);
  EXPECT_FALSE(visibility.back().visible);
  game.wait(0.3);
  EXPECT_TRUE(visibility.back().visible);

  // A panel made under a dialog starts hidden, unless it is a test.
  pushAlert<AlertLayerBase>();
  game.frame();
  EXPECT_FALSE(place(create<ADNormalLayer>(ADNormalParams{.positionId = kAdPosRelieve}), {}).getWantsVisible());
  EXPECT_TRUE(
      place(create<ADNormalLayer>(ADNormalParams{.positionId = kAdPosRelieve, .isTest = true}), {}).getWantsVisible());
  // The offline position is a further exception: its panel starts visible even though the dialog
  // is still open.
  EXPECT_TRUE(place(create<ADNormalLayer>(ADNormalParams{.positionId = kAdPosOffline}), {}).getWantsVisible());
}

}  // namespace
}  // namespace lumora
