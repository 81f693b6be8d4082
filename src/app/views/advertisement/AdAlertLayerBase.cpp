/*
 * Sends the events of an ad that a dialog plays by itself, all with one payload built from the
 * request, and clears the position when the dialog closes.
 */
#include "app/views/advertisement/AdAlertLayerBase.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/ViewAds.h"
#include "app/uikit/NodeEx.h"

namespace lumora {

// The reported type may differ from the request's. Position 2, task 7 and sdk 3 give the message
// "2##7##3".
AdAlertLayerBase::AdAlertLayerBase(const AdRequest& request, AdType reportedType)
    : AlertLayerBase(AlertId::kAdAlertLayer),
      payload_{.adType = reportedType,
               .code = kNativeSuccess,
               .msg = fmt::format("{}##{}##{}", request.positionId, request.taskId, request.sdkId),
               .positionId = request.positionId,
               .taskId = request.taskId,
               .sdkId = request.sdkId} {
  setEnableBackKeyToClose(false);
}

void AdAlertLayerBase::finishPlaying() {
  view(*this, "btnClose").setVisible(true);
  raise(EVENT_MIDDLE_AD_PLAY_END);
  performWithDelay([this] { raise(EVENT_MIDDLE_AD_REWARDED); }, 1.0 / 60);
}

void AdAlertLayerBase::close() {
  raise(EVENT_MIDDLE_AD_CLOSED);
  stopAllActions();
  // The constructor has filled in positionId from the request.
  gMgr->getAdManager().views().clearAd(static_cast<AdPosition>(*payload_.positionId));
  askTargetToClose();
}

}  // namespace lumora
