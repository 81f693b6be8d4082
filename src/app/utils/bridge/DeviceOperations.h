// The bridge's operations on the device: its identity, the clipboard, notifications and the push service.
#pragma once

#include <optional>
#include <string>

#include "app/utils/bridge/BridgeEvents.h"
#include "common/NativeBridge.h"

namespace lumora {

class DeviceOperations : public virtual NativeBridge {
 public:
  std::string device_getDeviceName();
  /// The identity of this installation.
  std::string device_getUUID();
  bool device_isSupportSmsPay();

  std::string device_getPasteString();
  bool device_copyString(const std::string& text);
  /// Opens the native customer-service entry.
  bool device_callService(int64_t uid, const std::string& phoneNumber);
  void device_vibrate(int duration);
  /// Opens the image picker, which answers with EVENT_MIDDLE_IMAGE_PICKER_RESULT.
  bool device_camera(int imageType);

  bool device_notification(const std::string& title, const std::string& text, int delay);
  bool device_clearAllNotification();
  std::string device_getNotificationSent();
  void device_clearNotificationSent();
  std::string device_getNotificationClicked();
  void device_clearNotificationClicked();

  std::optional<std::string> device_getPushToken();
  /// Each of these answers with its EVENT_MIDDLE_PUSH_ event; a desktop refuses at once.
  void device_setPushAlias(const std::string& alias, const std::string& aliasType);
  void device_addPushAlias(const std::string& alias, const std::string& aliasType);
  void device_deletePushAlias(const std::string& alias, const std::string& aliasType);
  void device_getPushTags();
  void device_addPushTags(const std::string& tags);
  void device_deletePushTags(const std::string& tags);
  void device_getPushWeightedTags();
  void device_addPushWeightedTags(const std::string& tags);
  void device_deletePushWeightedTags(const std::string& tags);

 private:
  std::string notificationList(std::string_view operation);
  void callPush(std::string_view operation, Event<NativeNotice> answer, const Json::Object& arguments = {});
};

}  // namespace lumora
