/*
 * Shows a test dialog in place of a real ad and raises the ad events that the rest of the app
 * waits for. The labels describe the request. A click raises the clicked event, and a video also
 * runs a progress bar and a countdown that ends in finishPlaying().
 */
#include "app/views/advertisement/ADTestAlertLayer.h"

#include <map>

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "engine/action/Actions.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr int kVideoSeconds = 2;

std::string_view networkName(int sdkId) {
  static const std::map<int, std::string_view> kNames{{2, "头条"},   {3, "广点通"}, {4, "快手"},    {5, "虹益"},
                                                      {6, "Sigmob"}, {7, "TopOn"},  {8, "栗栗快讯"}};
  // An unknown id gives an empty name, so id 99 reads "99()" in the label.
  return kNames.contains(sdkId) ? kNames.at(sdkId) : "";
}

std::string_view kindText(AdType type) {
  if (type == AdType::kVideo) return "激励视频广告，看一看";
  return type == AdType::kInterstitial ? "插屏广告，点我呀" : "我是广告";
}

}  // namespace

void ADTestAlertLayer::init() {
  setLayout("ccs/app/alert/layer_ad_test");
  setCloseButton();
  setClickHandler(*this, "btnAd", [this] { raise(EVENT_MIDDLE_AD_CLICKED); }, {.scaleChange = -0.01f});
  view<Label>(*this, "labInfo")
      .setText(fmt::format("sdkId：{}({})\nadId：{}\n展位{} {}", request_.sdkId, networkName(request_.sdkId),
                           request_.adId, request_.positionId, kindText(request_.adType)));

  const bool isVideo = request_.adType == AdType::kVideo;
  view(*this, "btnClose").setVisible(!isVideo);
  view(*this, "nodeVideo").setVisible(isVideo);
  if (isVideo) {
    ProgressBar& bar = view<ProgressBar>(*this, "barPlayed");
    // The bar and the countdown share kVideoSeconds, so they end together; half way, 0.5 becomes
    // 50 percent.
    bar.runAction(act::tween(kVideoSeconds, [&bar](float played) { bar.setPercent(100 * played); }));
    updateRemainTime(kVideoSeconds);
  }
  raise(EVENT_MIDDLE_AD_SHOWED);
}

// Calls itself once a second with one less: 2 shows "2s", 1 shows "1s", and 0 shows the final text
// and finishes.
void ADTestAlertLayer::updateRemainTime(int seconds) {
  view<Label>(*this, "labTime").setText(seconds > 0 ? fmt::format("{}s", seconds) : "广告播放完毕，关闭即可领取奖励");
  if (seconds == 0) return finishPlaying();
  performWithDelay([this, seconds] { updateRemainTime(seconds - 1); }, 1);
}

void showAdAlertLayer(const AdRequest& request) { showAlert<ADTestAlertLayer>(request); }

}  // namespace lumora
