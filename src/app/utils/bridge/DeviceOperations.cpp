/*
 * Wraps the native side's device, clipboard, notification and push calls, and settles what the
 * caller gets when no native side answers. Simple queries fall back to a fixed value through
 * ask(). The notification lists share notificationList(), which reads the raw value. Push changes
 * and tag queries return nothing: their results travel as events, and callPush() sends a refusal
 * itself when the call finds no answer, so a listener is not left waiting.
 */
#include "app/utils/bridge/DeviceOperations.h"

#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"

namespace lumora {

std::string DeviceOperations::device_getDeviceName() {
  const auto& answer = callOnce("device_getDeviceName");
  if (!answer) return "Simulator Mac";
  // Nameless means a successful answer whose text is missing or empty. On iOS that becomes
  // "iPhone"; on other platforms, and for an answer that is not ok, the value is converted as it
  // came.
  const bool isNameless = answer->ok && answer->value.string().value_or("").empty();
  return isNameless && currentPlatform() == Platform::kIos ? "iPhone" : answer->as<std::string>();
}

// The uuid stored under kUuid goes along with the call, and a uuid that comes back wins. Otherwise
// one is built from the UDID with a platform prefix: a UDID of "abc" gives "ios_mac_abc" on iOS
// and "mac_abc" elsewhere. The built value is not stored here.
std::string DeviceOperations::device_getUUID() {
  if (auto uuid = ask<std::optional<std::string>>("device_getUUID", {}, {{"uuid", getValue(kUuid)}})) return *uuid;
  return (currentPlatform() == Platform::kIos ? "ios_mac_" : "mac_") + device_getUDID();
}

bool DeviceOperations::device_isSupportSmsPay() { return ask("device_isSupportSmsPay", false); }

std::string DeviceOperations::device_getPasteString() { return ask<std::string>("device_getPasteString", ""); }

bool DeviceOperations::device_copyString(const std::string& text) {
  return ask("device_copyString", false, {{"str", text}});
}

bool DeviceOperations::device_callService(int64_t uid, const std::string& phoneNumber) {
  return ask("device_callService", false, {{"uid", uid}, {"phoneNumber", phoneNumber}});
}

// The answer is dropped, so a caller cannot tell whether the device vibrated.
void DeviceOperations::device_vibrate(int duration) { call("device_vibrate", {{"duration", duration}}); }

bool DeviceOperations::device_camera(int imageType) { return ask("device_camera", false, {{"imageType", imageType}}); }

bool DeviceOperations::device_notification(const std::string& title, const std::string& text, int delay) {
  return ask("device_notification", false, {{"title", title}, {"text", text}, {"delay", delay}});
}

bool DeviceOperations::device_clearAllNotification() { return ask("device_clearAllNotification", false); }

std::string DeviceOperations::device_getNotificationSent() { return notificationList("device_getNotificationSent"); }

void DeviceOperations::device_clearNotificationSent() { call("device_clearNotificationSent"); }

std::string DeviceOperations::device_getNotificationClicked() {
  return notificationList("device_getNotificationClicked");
}

void DeviceOperations::device_clearNotificationClicked() { call("device_clearNotificationClicked"); }

// The lists and the token count whatever came back, whether or not the call is reported as a success.
std::string DeviceOperations::notificationList(std::string_view operation) {
  const auto answer = call(operation);
  // No answer gives "{}", but an answer without text gives an empty string, which is not valid
  // JSON. Code that parses the list has to expect both.
  return answer ? answer->value.string().value_or("") : "{}";
}

std::optional<std::string> DeviceOperations::device_getPushToken() {
  const auto answer = call("device_getPushToken");
  // No answer gives an empty token, while an answer without text gives nullopt, so a caller can
  // tell the two apart.
  return answer ? answer->value.string() : "";
}

void DeviceOperations::device_setPushAlias(const std::string& alias, const std::string& aliasType) {
  // The event passed along must be the one that listeners of this operation wait for, since
  // callPush() uses it for the refusal. The other push operations pair up in the same way.
  callPush("device_setPushAlias", EVENT_MIDDLE_PUSH_SET_ALIAS, {{"alias", alias}, {"aliasType", aliasType}});
}

void DeviceOperations::device_addPushAlias(const std::string& alias, const std::string& aliasType) {
  callPush("device_addPushAlias", EVENT_MIDDLE_PUSH_ADD_ALIAS, {{"alias", alias}, {"aliasType", aliasType}});
}

void DeviceOperations::device_deletePushAlias(const std::string& alias, const std::string& aliasType) {
  callPush("device_deletePushAlias", EVENT_MIDDLE_PUSH_DELETE_ALIAS, {{"alias", alias}, {"aliasType", aliasType}});
}

void DeviceOperations::device_getPushTags() { callPush("device_getPushTags", EVENT_MIDDLE_PUSH_GET_TAGS); }

void DeviceOperations::device_addPushTags(const std::string& tags) {
  callPush("device_addPushTags", EVENT_MIDDLE_PUSH_ADD_TAGS, {{"tags", tags}});
}

void DeviceOperations::device_deletePushTags(const std::string& tags) {
  callPush("device_deletePushTags", EVENT_MIDDLE_PUSH_DELETE_TAGS, {{"tags", tags}});
}

void DeviceOperations::device_getPushWeightedTags() {
  callPush("device_getPushWeightedTags", EVENT_MIDDLE_PUSH_GET_WEIGHTED_TAGS);
}

void DeviceOperations::device_addPushWeightedTags(const std::string& tags) {
  callPush("device_addPushWeightedTags", EVENT_MIDDLE_PUSH_ADD_WEIGHTED_TAGS, {{"tags", tags}});
}

void DeviceOperations::device_deletePushWeightedTags(const std::string& tags) {
  callPush("device_deletePushWeightedTags", EVENT_MIDDLE_PUSH_DELETE_WEIGHTED_TAGS, {{"tags", tags}});
}

void DeviceOperations::callPush(std::string_view operation, Event<NativeNotice> answer, const Json::Object& arguments) {
  // The refusal is sent just when there is no answer at all. An answer that reports a failure
  // sends nothing from here.
  if (!call(operation, arguments)) sendMsg(answer, {kNativeNotFound, "设备不支持"});
}

}  // namespace lumora
