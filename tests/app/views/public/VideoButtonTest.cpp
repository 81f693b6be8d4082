/*
 * Drives rewarded videos from the press of a button to their outcome, and the two ad dialogs on
 * their own. The fixture's play() starts a video and appends each outcome to one string, so a test
 * reads both which callback ran and how often. Events sent by hand take the place of an ad
 * network's answers, and a RecordingNativeSide sets the platform and the answers the code gets
 * from it.
 */
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/network/DownloadManager.h"
#include "app/uikit/NetVideo.h"
#include "app/utils/Utils.h"
#include "app/views/advertisement/ADTestAlertLayer.h"
#include "app/views/advertisement/SelfADAlertLayer.h"
#include "app/views/public/VideoButton.h"
#include "engine/widget/Button.h"
#include "support/Heard.h"
#include "support/RecordingNativeSide.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

class VideoButtonTest : public UiTest {
 protected:
  void play() {
    video.play(*button, {kAdPosOffline, itemAward(ItemId::kGold, 500)},
               {.rewarded = [this] { outcomes += "rewarded "; }, .missed = [this] { outcomes += "missed "; }});
  }

  Weak<Button> button = &place(create<Button>());
  VideoButton video;
  std::string outcomes;
};

TEST_F(VideoButtonTest, TheTestVideoPaysOnceItHasBeenWatchedAndClosed) {
  const double gold = gMgr->getPetManager().wallet().getGold();
  play();
  // The second press comes while the first video is pending; one alert and one "rewarded " below
  // show that it starts nothing.
  play();
  game.until("ADTestAlertLayer", 1);
  EXPECT_EQ(controller().getAlertCount(), 1u);
  EXPECT_EQ(game.text("labTime"), "2s");
  // Back must not end the video: the close button still appears after the 2s countdown.
  game.back();
  game.until("btnClose", 2.1);
  EXPECT_EQ(game.text("labTime"), "广告播放完毕，关闭即可领取奖励");
  game.tap("btnClose");
  game.wait(0.2);

  EXPECT_EQ(outcomes, "rewarded ");
  EXPECT_EQ(gMgr->getPetManager().wallet().getGold(), gold + 500);
  EXPECT_FALSE(button->isEnabled());
  // After a reward the button stays disabled until release(), so it can't be pressed for a second
  // one.
  video.release();
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(VideoButtonTest, AnEarlyCloseGivesTheButtonBackAndOtherPositionsAreIgnored) {
  play();
  game.until("ADTestAlertLayer", 1);
  // The event reports a finished video, but for another position than the kAdPosOffline of play(),
  // so the button stays disabled.
  sendMsg(EVENT_MGR_AD_CLOSED, {.positionId = kAdPosFrog, .adPlayEnd = true});
  EXPECT_FALSE(button->isEnabled());
  alertRoot().removeAlertLayerWithId(AlertId::kAdAlertLayer);
  game.wait(3);
  EXPECT_EQ(outcomes, "missed ");
  EXPECT_TRUE(button->isEnabled());

  play();
  // Even with its button gone, a showing that fails must report the miss. The weak pointer is not
  // read after this line.
  button->removeFromParent();
  game.frame();
  sendMsg(EVENT_MGR_AD_SHOWED, {.code = 300, .positionId = kAdPosOffline});
  EXPECT_EQ(outcomes, "missed missed ");
}

TEST_F(VideoButtonTest, AFailureThatComesAtOnceGivesTheButtonBack) {
  RecordingNativeSide phone(Platform::kAndroid);
  // The failure arrives inside play() itself, so the checks run without a frame in between.
  phone.answers["app_isNetworkConnected"] = false;
  play();
  EXPECT_EQ(outcomes, "missed ");
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(video.isWaiting());
}

using AdDialogTest = UiTest;

TEST_F(AdDialogTest, AnInterstitialCanBeClosedAtOnceAndEarnsNothing) {
  const Heard rewarded(EVENT_MIDDLE_AD_REWARDED);
  const Heard closed(EVENT_MIDDLE_AD_CLOSED);
  showAdAlertLayer({.adType = AdType::kInterstitial, .positionId = 55, .taskId = 1, .sdkId = 7});
  EXPECT_EQ(game.text("labInfo"), "sdkId：7(TopOn)\nadId：\n展位55 插屏广告，点我呀");
  EXPECT_TRUE(game.shows("btnClose"));
  game.wait(3);
  game.tap("btnClose");
  EXPECT_EQ(rewarded.size(), 0u);
  EXPECT_EQ(closed.at(0).msg, "55##1##7");
}

SelfAd promotion() {
  SelfAd ad;
  ad.video = "ad/first.mp4";
  ad.url = "https://example.com/app";
  ad.nxtVideo = "ad/next.mp4";
  return ad;
}

TEST_F(AdDialogTest, TheCountdownDecidesWhenThePromotionsVideoDoesNotPlay) {
  const RecordingNativeSide phone(Platform::kAndroid);
  const Heard rewarded(EVENT_MIDDLE_AD_REWARDED);
  showSelfAdAlertLayer({}, promotion());
  // The label reads 1s at 4.8 seconds and the close button comes by 5.2, which puts the countdown
  // at about five seconds.
  game.wait(4.8);
  EXPECT_EQ(game.text("labTime"), "1s");
  game.until("btnClose", 0.4);
  game.tap("btnDownload");
  EXPECT_EQ(game.engine().lastOpenedAddress(), "https://example.com/app");
  game.tap("btnClose");
  game.wait(0.2);
  EXPECT_EQ(rewarded.size(), 1u);
  EXPECT_THAT(game.server().takeFetches(), testing::Contains(testing::EndsWith("ad/next.mp4")));
}

TEST_F(AdDialogTest, AVideoThatPlaysIsWatchedToItsEnd) {
  struct : VideoPlayers {
    std::unique_ptr<Node> play(const std::string&, Size, VideoListener listener) override {
      // Keeping the listener lets the test decide when the film plays and when it ends.
      report = std::move(listener);
      return create<Node>();
    }
    VideoListener report;
  } players;
  const RecordingNativeSide phone(Platform::kAndroid);
  // The film is stored under the last part of ad.video, "first.mp4", before the dialog opens.
  ASSERT_TRUE(saveFile(gDownloadMgr->getImageSavePath("first.mp4"), "film", /*inWritable=*/false));

  showSelfAdAlertLayer({}, promotion());
  players.report(VideoEvent::kPlaying);
  // Twice the countdown passes without a close button: once the film plays, its end decides and
  // not the clock.
  game.wait(10);
  EXPECT_FALSE(game.shows("btnClose"));
  players.report(VideoEvent::kCompleted);
  EXPECT_TRUE(game.shows("btnClose"));
}

}  // namespace
}  // namespace lumora
