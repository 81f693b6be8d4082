/*
 * Turns a callback line from the native side into an event on the game's bus. routeCallback looks
 * up the line's key in a table built once; the route found builds the payload from the line's
 * code, message and numbered fields, and sends it. The exit key calls utils::exit instead of
 * sending an event, and a key without a route goes to relayStoreUpdate. Advertising routes are
 * generated from a prefix and a kind, so their keys are not written out in full.
 */
#include "app/utils/bridge/CallbackRouting.h"

#include <map>

#include "app/utils/MsgManager.h"
#include "app/utils/Utils.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "base/Text.h"

namespace lumora {
namespace {

using Line = const CallbackLine&;
using Routes = std::map<std::string, std::function<void(Line)>>;

// These two mark a login that came by callback. The login type 3 sets it apart from the desktop's
// answer, which leaves 0.
constexpr int kNativeAuthType = 1;
constexpr int kNativeLoginType = 3;

NativeCode codeOf(Line line) { return {line.code()}; }
NativeNotice noticeOf(Line line) { return {line.code(), line.msg()}; }
AuthNotice authNoticeOf(Line line) { return {line.code(), line.msg(), line.numberField(3)}; }
CashBindFinished bindingOf(Line line) { return {line.code(), line.msg()}; }

AuthFinished loginOf(Line line) {
  // Filled by position: ticket and platform have the same type, so reordering the members of
  // NativeLogin would swap them without a compile error. Either may be absent.
  return {line.code(), {kNativeAuthType, kNativeLoginType, line.field(2), line.field(3)}};
}

ImagePicked pickedImageOf(Line line) {
  // The info is kept for both outcomes, while the message is the file's path on success and the
  // error text otherwise.
  ImagePicked picked{.info = line.field(3)};
  (line.code() == kNativeSuccess ? picked.filePath : picked.errorMsg) = line.msg();
  return picked;
}

SpeechRecorded recordingOf(Line line) {
  // Absent fields become empty strings, as the payload has no optional members.
  return {line.code(), {line.msg(), line.field(3).value_or(""), line.field(4).value_or("")}};
}

/// The message is "position##task##sdk##error" for a video, and begins with the position for any other kind.
AdEvent adEventOf(AdType type, Line line) {
  AdEvent event{.adType = type, .code = line.code(), .msg = line.msg()};
  std::vector<std::string> parts = split(event.msg, "##");
  if (type == AdType::kVideo) {
    // A message with fewer than three parts has no usable ids, so all are replaced by 0: "timeout"
    // gives 0, 0 and 0, and the text survives in msg. "12##3##5##no fill" gives position 12, task
    // 3, sdk 5 and the error "no fill".
    if (parts.size() < 3) parts.assign(3, "0");
    event.taskId = parseWholeNumber(parts[1]);
    event.sdkId = parseWholeNumber(parts[2]);
    if (parts.size() > 3) event.error = parts[3];
  }
  event.positionId = parseWholeNumber(parts[0]);
  return event;
}

template <class Payload>
auto to(Event<Payload> event, auto payloadOf) {
  // Captures by copy because the route outlives this call; references to the parameters would
  // dangle.
  return [=](Line line) { sendMsg(event, payloadOf(line)); };
}

void addAdRoutes(Routes& routes, const std::string& kind, AdType type) {
  const auto payloadOf = [type](Line line) { return adEventOf(type, line); };
  routes[kind + "Loaded"] = to(EVENT_MIDDLE_AD_LOADED, payloadOf);
  routes[kind + "Showed"] = to(EVENT_MIDDLE_AD_SHOWED, payloadOf);
  routes[kind + "Clicked"] = to(EVENT_MIDDLE_AD_CLICKED, payloadOf);
  routes[kind + "Closed"] = to(EVENT_MIDDLE_AD_CLOSED, payloadOf);
  // Other kinds stop at four routes. A key such as "ad.bannerRewarded" thus has none and falls
  // through to relayStoreUpdate.
  if (type != AdType::kVideo) return;
  routes[kind + "PlayEnd"] = to(EVENT_MIDDLE_AD_PLAY_END, payloadOf);
  routes[kind + "Rewarded"] = to(EVENT_MIDDLE_AD_REWARDED, payloadOf);
}

Routes makeRoutes() {
  // Keys are matched exactly, "profile.uplaodHead" included, so a corrected spelling would no
  // longer find its route.
  Routes routes{
      {"profile.uplaodHead", to(EVENT_MIDDLE_IMAGE_PICKER_RESULT, pickedImageOf)},
      {"app.exit", [](Line) { utils::exit(); }},
      {"app.authorizeFinished", to(EVENT_MIDDLE_AUTH_FINISHED, loginOf)},
      {"app.authorizeSwitchAccountFinished", to(EVENT_MIDDLE_AUTH_SWITCH_ACCOUNT_FINISHED, authNoticeOf)},
      {"app.authorizeExit", to(EVENT_MIDDLE_AUTH_EXIT, authNoticeOf)},
      {"app.cashBind", to(EVENT_MIDDLE_CASH_BIND_FINISHED, bindingOf)},
      {"app.socialCenter", to(EVENT_MIDDLE_GO_TO_SOCIAL_CENTER, noticeOf)},
      {"recorder.recordStart", to(EVENT_MIDDLE_SPEECH_RECORD_START, codeOf)},
      {"recorder.recordFinish", to(EVENT_MIDDLE_SPEECH_RECORD_FINISH, recordingOf)},
      {"on.qq_invite_result", to(EVENT_MIDDLE_QQ_SHARE_RESULT, codeOf)},
      {"on.wx_invite_result", to(EVENT_MIDDLE_WX_SHARE_RESULT, codeOf)},
      {"on.share_result", to(EVENT_MIDDLE_PYQ_SHARE_RESULT, codeOf)},
      {"push.set_alias", to(EVENT_MIDDLE_PUSH_SET_ALIAS, noticeOf)},
      {"push.add_alias", to(EVENT_MIDDLE_PUSH_ADD_ALIAS, noticeOf)},
      {"push.delete_alias", to(EVENT_MIDDLE_PUSH_DELETE_ALIAS, noticeOf)},
      {"push.get_tags", to(EVENT_MIDDLE_PUSH_GET_TAGS, noticeOf)},
      {"push.add_tags", to(EVENT_MIDDLE_PUSH_ADD_TAGS, noticeOf)},
      {"push.delete_tags", to(EVENT_MIDDLE_PUSH_DELETE_TAGS, noticeOf)},
      {"push.get_weighted_tags", to(EVENT_MIDDLE_PUSH_GET_WEIGHTED_TAGS, noticeOf)},
      {"push.add_weighted_tags", to(EVENT_MIDDLE_PUSH_ADD_WEIGHTED_TAGS, noticeOf)},
      {"push.delete_weighted_tags", to(EVENT_MIDDLE_PUSH_DELETE_WEIGHTED_TAGS, noticeOf)},
  };
  addAdRoutes(routes, "ad.native", AdType::kNative);
  addAdRoutes(routes, "ad.nativeExpress", AdType::kNativeExpress);
  addAdRoutes(routes, "ad.banner", AdType::kBanner);
  addAdRoutes(routes, "ad.interstitial", AdType::kInterstitial);
  addAdRoutes(routes, "ad.video", AdType::kVideo);
  return routes;
}

}  // namespace

void routeCallback(const CallbackLine& line) {
  // Built on the first callback and only read afterwards.
  static const Routes routes = makeRoutes();
  if (const auto route = routes.find(line.key()); route != routes.end()) {
    route->second(line);
  } else {
    relayStoreUpdate(line);
  }
}

}  // namespace lumora
