/*
 * Sends the player's feedback text to the player server and turns the outcome into a toast, an
 * EVENT_RESPONSE_FEEDBACK message and, on success, a closed dialog. The outcome arrives later in a
 * callback, while the other two handlers close the dialog at once.
 */
#include "app/uikit/controller/FeedbackAlertProtocal.h"

#include "app/configs/ToastId.h"
#include "app/models/ModelUi.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/network/HttpClient.h"
#include "app/network/NetCode.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Json.h"

namespace lumora {

// Both false returns have already shown a toast and send no EVENT_RESPONSE_FEEDBACK, so a caller
// must not wait for the message after false.
bool FeedbackAlertProtocal::feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) const {
  if (gNetworkMgr->getNetStatus() == kCCNetworkStatusNotReachable) {
    addToastByConfigId(ToastId::kNetworkNotAvailable);
    return false;
  }
  AppMiddleManager& device = *gAppMiddleMgr;
  Json::Object params{{"pid", getValue(kPid)},
                      {"content", text},
                      {"device", device.device_getDeviceName()},
                      {"sysVer", device.device_getDeviceInfo()},
                      {"channel", device.device_getChannelId()},
                      {"apn", device.device_getApnType()},
                      {"operator", device.device_getOperator()},
                      {"version", device.getVersion()}};
  // The callback can run after the dialog is gone. Capturing `dialog` by reference instead would
  // leave it dangling then.
  const Weak<AlertLayerBase> shown(&dialog);
  const auto answered = [shown](const RequestBase& request) {
    const int code = request.getCode();
    if (code == NetCode::OK) {
      addToastByConfigId(ToastId::kFeedbackSuccess);
      // The player may have closed the dialog while the message was on its way.
      if (AlertLayerBase* open = shown.get()) open->hide();
    } else {
      addToastByConfigId(ToastId::kFeedbackFail);
    }
    // Sent for failures too, with the answer's own code, and whether or not the dialog still
    // exists.
    sendMsg(EVENT_RESPONSE_FEEDBACK, Answer<>{code});
  };
  if (!gHttpClient->sendPlayerServer(&owner_, std::move(params), answered, "feedback")) {
    addToastByConfigId(ToastId::kFeedbackFail);
    return false;
  }
  return true;
}

void FeedbackAlertProtocal::feedbackAlertDidClickedCallService(AlertLayerBase& dialog) const {
  alertRoot().showCallService();
  dialog.hide();
}

void FeedbackAlertProtocal::feedbackAlertDidClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }

}  // namespace lumora
