/*
 * Passes the game's advertising requests to the native side by operation name with JSON arguments,
 * and supplies substitutes where no answer comes back. Requests and placements become argument
 * objects for call or ask; a missing answer then leads to a log line, a fallback value or an
 * event, while the plain loads and shows just drop it. Videos take a longer path, where
 * passVideoOn first chooses between simulator, native side and refusal. Clearing and visibility
 * share clear and setVisible, which send the event themselves when unanswered. Nothing is stored
 * here between calls.
 */
#include "app/utils/bridge/AdOperations.h"

#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/scene/Stage.h"

namespace lumora {
namespace {

Json::Object slot(const std::string& adId, int positionId) { return {{"adId", adId}, {"positionId", positionId}}; }

// The adType is not among the arguments, so the operation's name alone tells the native side the
// kind.
Json::Object argumentsOf(const AdRequest& request) {
  // The video methods call the position "pid".
  return {{"positionId", request.positionId}, {"pid", request.positionId}, {"taskId", request.taskId},
          {"sdkId", request.sdkId},           {"adId", request.adId},      {"nxtAdId", request.nxtAdId}};
}

Json::Object argumentsOf(const ViewAd& ad) {
  // All nine members go out whatever the kind, those left at their defaults included.
  return {{"adId", ad.adId},
          {"positionId", ad.positionId},
          {"widthScale", ad.widthScale},
          {"heightScale", ad.heightScale},
          {"xScale", ad.xScale},
          {"yScale", ad.yScale},
          {"adStyleInfo", ad.adStyleInfo},
          {"needClose", ad.needClose},
          {"isShowLastAd", ad.isShowLastAd}};
}

// True when the simulator is to play a video instead of an SDK. Off a phone the development server
// decides. On a phone it takes Android, a build that is no release and kConfigUseTrueSdkAd being
// off, so iOS and Android release builds never simulate.
bool simulatesVideos() {
  if (!isPhone()) return gLaunch->isDevelopmentServer();
  return currentPlatform() == Platform::kAndroid && !runtime().kIsRelease &&
         !gParamsManager->getBoolValueWithVersionCode(kConfigUseTrueSdkAd);
}

}  // namespace

// Without an answer the SDK counts as present.
bool AdOperations::ad_getIsHasSdk() { return ask("ad_getIsHasSdk", true); }

bool AdOperations::ad_isSpecifyPhone() { return ask("ad_isSpecifyPhone", true); }

void AdOperations::ad_setTopOnParams(int64_t registerDay, int channelId) {
  if (call("ad_setTopOnParams", {{"registerDay", registerDay}, {"channelId", channelId}})) return;
  print_app("设置Topon参数 {} {}", registerDay, channelId);
}

void AdOperations::ad_loadAndShowVideo(const AdRequest& request) {
  if (!passVideoOn("ad_loadAndShowVideo", request)) gHooks->app->showAdAlertLayer(request);
}

void AdOperations::ad_loadVideo(const AdRequest& request) {
  // A refused video ends here too, without a loaded event. Only a simulated one goes on to the
  // success below, which echoes the request's ids so that a listener can match them.
  if (passVideoOn("ad_loadVideo", request)) return;
  sendMsg(EVENT_MIDDLE_AD_LOADED, {.adType = request.adType,
                                   .code = kNativeSuccess,
                                   .positionId = request.positionId,
                                   .taskId = request.taskId,
                                   .sdkId = request.sdkId});
}

void AdOperations::ad_showVideo(const AdRequest& request) {
  // Unanswered, the request starts over in ad_loadAndShowVideo, which settles between the dialog
  // and the refusal.
  if (!call("ad_showVideo", argumentsOf(request))) ad_loadAndShowVideo(request);
}

bool AdOperations::passVideoOn(std::string_view operation, const AdRequest& request) {
  if (simulatesVideos()) return false;
  // A simulated video must not earn a real reward.
  if (!call(operation, argumentsOf(request))) gHooks->app->addToast("模拟器连正式服，不允许广告");
  // True covers the refusal as well, because false would make the callers serve the video from the
  // simulator.
  return true;
}

void AdOperations::ad_loadAndShowInterstitial(const AdRequest& request) {
  if (call("ad_loadAndShowInterstitial", argumentsOf(request))) return;
  print_app("显示插屏广告 {}", tostring(argumentsOf(request)));
}

void AdOperations::ad_loadNative(const std::string& adId, int positionId) {
  call("ad_loadNative", slot(adId, positionId));
}

void AdOperations::ad_loadNativeExpress(const std::string& adId, int positionId) {
  call("ad_loadNativeExpress", slot(adId, positionId));
}

void AdOperations::ad_loadBanner(const std::string& adId, int positionId) {
  call("ad_loadBanner", slot(adId, positionId));
}

void AdOperations::ad_loadInterstitial(const std::string& adId, int positionId) {
  call("ad_loadInterstitial", slot(adId, positionId));
}

void AdOperations::ad_showInterstitial(const std::string& adId, int positionId) {
  call("ad_showInterstitial", slot(adId, positionId));
}

void AdOperations::ad_showNative(const ViewAd& ad) { call("ad_showNative", argumentsOf(ad)); }

void AdOperations::ad_showNativeExpress(const ViewAd& ad) { call("ad_showNativeExpress", argumentsOf(ad)); }

void AdOperations::ad_showBanner(const ViewAd& ad) { call("ad_showBanner", argumentsOf(ad)); }

void AdOperations::ad_loadAndShowNative(const ViewAd& ad) { call("ad_loadAndShowNative", argumentsOf(ad)); }

void AdOperations::ad_loadAndShowNativeExpress(const ViewAd& ad) {
  call("ad_loadAndShowNativeExpress", argumentsOf(ad));
}

void AdOperations::ad_loadAndShowBanner(const ViewAd& ad) { call("ad_loadAndShowBanner", argumentsOf(ad)); }

bool AdOperations::ad_clearNative(const std::string& adId, int positionId) {
  return clear("ad_clearNative", AdType::kNative, adId, positionId);
}

bool AdOperations::ad_clearInterstitial(const std::string& adId, int positionId) {
  return clear("ad_clearInterstitial", AdType::kInterstitial, adId, positionId);
}

bool AdOperations::ad_clearBanner(const std::string& adId, int positionId) {
  return clear("ad_clearBanner", AdType::kBanner, adId, positionId);
}

bool AdOperations::ad_clearNativeExpress(const std::string& adId, int positionId) {
  return clear("ad_clearNativeExpress", AdType::kNativeExpress, adId, positionId);
}

bool AdOperations::ad_clearVideo(const std::string& adId, int positionId) {
  return clear("ad_clearVideo", AdType::kVideo, adId, positionId);
}

void AdOperations::ad_clearAll() {
  // Neither adId nor positionId is set beside kAll.
  if (!call("ad_clearAll")) sendMsg(EVENT_MIDDLE_AD_CLEAR, {AdType::kAll});
}

bool AdOperations::clear(std::string_view operation, AdType type, const std::string& adId, int positionId) {
  // An answer is final even when it is false; the event below is for the unanswered case.
  if (const auto answer = call(operation, slot(adId, positionId))) return answer->as<bool>();
  // Only the two native kinds name their placement in the event. Clearing banner "a" at position 7
  // sends kBanner, no adId and 7.
  const bool namesPlacement = type == AdType::kNative || type == AdType::kNativeExpress;
  sendMsg(EVENT_MIDDLE_AD_CLEAR, {type, namesPlacement ? std::optional(adId) : std::nullopt, positionId});
  return true;
}

void AdOperations::ad_setNativeVisible(int positionId, bool visible) {
  setVisible("ad_setNativeVisible", positionId, visible);
}

void AdOperations::ad_setNativeExpressVisible(int positionId, bool visible) {
  setVisible("ad_setNativeExpressVisible", positionId, visible);
}

void AdOperations::ad_setBannerVisible(int positionId, bool visible) {
  setVisible("ad_setBannerVisible", positionId, visible);
}

void AdOperations::setVisible(std::string_view operation, int positionId, bool visible) {
  // The key "visiable" is part of the message, so its spelling can change only together with its
  // reader.
  if (call(operation, {{"positionId", positionId}, {"visiable", visible}})) return;
  sendMsg(EVENT_MIDDLE_AD_VISIBLE, {positionId, visible});
}

int AdOperations::native_dip2px(int dp) { return ask("native_dip2px", 0, {{"dpValue", dp}}); }

// Goes from dp to device pixels through native_dip2px, then scales by design width over frame
// width: on a canvas twice as wide as the frame, 30 device pixels become 60 points. Off a phone
// the result is 0 and the frame is not consulted.
double AdOperations::getDipXToDesignXPx(int dp) {
  return isPhone() ? native_dip2px(dp) * (Stage::kDesignSize.width / NativeSide::current().frameSize().width) : 0;
}

// Scales by the heights instead, since the frame need not have the canvas's proportions.
double AdOperations::getDipYToDesignYPx(int dp) {
  return isPhone() ? native_dip2px(dp) * (Stage::kDesignSize.height / NativeSide::current().frameSize().height) : 0;
}

}  // namespace lumora
