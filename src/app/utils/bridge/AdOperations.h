// The bridge's operations on the native advertising SDKs. What they load or show is answered by the EVENT_MIDDLE_AD_
// events.
#pragma once

#include <string>

#include "app/utils/bridge/BridgeEvents.h"
#include "common/NativeBridge.h"

namespace lumora {

/// An advertisement that is placed inside a game screen. Each operation sends the members that its kind has.
struct ViewAd {
  std::string adId;
  int positionId = 0;
  /// The frame, in fractions of the design canvas.
  double widthScale = 0;
  double heightScale = 0;
  double xScale = 0;
  double yScale = 0;
  /// "layout;background colour;percentage;title colour;text colour".
  std::string adStyleInfo;
  bool needClose = false;
  /// The advertisement that was loaded last may be shown again.
  bool isShowLastAd = false;
};

class AdOperations : public virtual NativeBridge {
 public:
  bool ad_getIsHasSdk();
  bool ad_isSpecifyPhone();
  void ad_setTopOnParams(int64_t registerDay, int channelId);

  /// A desktop plays videos in the simulator dialog, and only on the development server.
  void ad_loadAndShowVideo(const AdRequest& request);
  void ad_loadVideo(const AdRequest& request);
  void ad_showVideo(const AdRequest& request);
  void ad_loadAndShowInterstitial(const AdRequest& request);
  void ad_loadAndShowSplash(const AdRequest& request) { showSplash(request.sdkId, request.adId); }

  void ad_loadNative(const std::string& adId, int positionId);
  void ad_loadNativeExpress(const std::string& adId, int positionId);
  void ad_loadBanner(const std::string& adId, int positionId);
  void ad_loadInterstitial(const std::string& adId, int positionId);
  void ad_showInterstitial(const std::string& adId, int positionId);
  void ad_showNative(const ViewAd& ad);
  void ad_showNativeExpress(const ViewAd& ad);
  void ad_showBanner(const ViewAd& ad);
  void ad_loadAndShowNative(const ViewAd& ad);
  void ad_loadAndShowNativeExpress(const ViewAd& ad);
  void ad_loadAndShowBanner(const ViewAd& ad);

  /// Each tells whether an advertisement was removed.
  bool ad_clearNative(const std::string& adId, int positionId);
  bool ad_clearInterstitial(const std::string& adId, int positionId);
  bool ad_clearBanner(const std::string& adId, int positionId);
  bool ad_clearNativeExpress(const std::string& adId, int positionId);
  bool ad_clearVideo(const std::string& adId, int positionId);
  void ad_clearAll();

  void ad_setNativeVisible(int positionId, bool visible);
  void ad_setNativeExpressVisible(int positionId, bool visible);
  void ad_setBannerVisible(int positionId, bool visible);

  /// Density-independent units in device pixels, and in design points.
  int native_dip2px(int dp);
  double getDipXToDesignXPx(int dp);
  double getDipYToDesignYPx(int dp);

 private:
  /// Hands a video to the native side or refuses it; false when the simulator is to serve it.
  bool passVideoOn(std::string_view operation, const AdRequest& request);
  bool clear(std::string_view operation, AdType type, const std::string& adId, int positionId);
  void setVisible(std::string_view operation, int positionId, bool visible);
};

}  // namespace lumora
