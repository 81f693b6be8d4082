/*
 * Takes a request for an ad along the first way that can serve it: the unit in the position's
 * record, then the video request, then a test node on a desktop. Clearing tries the view ads first
 * and falls back to a request by kind.
 */
#include "app/views/advertisement/AdPanels.h"

#include "app/models/Managers.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/ViewAds.h"
#include "app/uikit/Application.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/AppMiddleManager.h"
#include "app/views/advertisement/ADTestNode.h"
#include "common/NativeSide.h"

namespace lumora {
namespace {

/// Above the dialogs, as a native ad would be.
constexpr int kTestAdDepth = ControllerBase::kAlertDepth + 1;

}  // namespace

bool loadAndShowAd(AdPosition position, AdType type, const std::optional<AdPanelInfo>& panel) {
  AdManager& ads = gMgr->getAdManager();
  const AdPositionInfo* record = ads.group().getAndModAdInfoByPosition(position);
  if (record && record->unit) {
    // Without a panel the size is zero, not the struct's default of 540 by 90.
    const AdPanelInfo frame = panel.value_or(AdPanelInfo{.adSize = {}});
    return ads.views().showAdView(position, {frame.adPos, frame.adSize}, frame.needClose);
  }
  if (type == AdType::kVideo) {
    // True here means only that the video was requested, not that it has played.
    gAppMiddleMgr->ad_loadAndShowVideo({.adType = AdType::kVideo, .positionId = static_cast<int>(position)});
    return true;
  }
  // A phone has nothing to stand in for the other kinds, so the caller learns that no ad was
  // shown.
  if (isPhone()) return false;
  std::optional<Rect> frame;
  // Left empty without a panel; the test node then centres itself on the screen.
  if (panel) frame = Rect(panel->adPos, panel->adSize);
  currentController().addChild(create<ADTestNode>(position, type, frame), kTestAdDepth);
  return true;
}

void clearPositionAd(AdPosition position, AdType type) {
  if (gMgr->getAdManager().views().clearAd(position)) return;
  // Without a unit only the position is known: enough for the desktop's node, and for the native side.
  const int id = static_cast<int>(position);
  switch (type) {
    case AdType::kNative:
      gAppMiddleMgr->ad_clearNative("", id);
      break;
    case AdType::kInterstitial:
      gAppMiddleMgr->ad_clearInterstitial("", id);
      break;
    case AdType::kBanner:
      gAppMiddleMgr->ad_clearBanner("", id);
      break;
    case AdType::kNativeExpress:
      gAppMiddleMgr->ad_clearNativeExpress("", id);
      break;
    // Other kinds, kVideo among them, send no request.
    default:
      break;
  }
}

}  // namespace lumora
