// The events by which the native side's later answers arrive on the game's bus, and the request for an advertisement.
#pragma once

#include <optional>
#include <string>

#include "base/Event.h"

namespace lumora {

inline constexpr int kNativeSuccess = 200;
/// The app to share to, or the service asked for, is not on this device.
inline constexpr int kNativeNotFound = 404;

/// Seconds after which a desktop gives the answers that a phone's SDK would.
inline constexpr double kDesktopAnswerDelay = 0.1;

enum class AdType { kNative = 1, kInterstitial = 2, kBanner = 3, kNativeExpress = 4, kVideo = 5, kAll = 99 };

struct AdRequest {
  AdType adType = AdType::kVideo;
  /// An AdPosition for a video, the id of the dialog that was closed for an interstitial, 0 for the preload.
  int positionId = 0;
  /// The id of the SdkConfig that chose the network, 0 for none.
  int taskId = 0;
  int sdkId = 0;
  /// The network's placement; empty lets the native side choose.
  std::string adId;
  std::string nxtAdId;
};

struct AdEvent {
  AdType adType = AdType::kVideo;
  int code = 0;
  std::string msg;
  /// The request's, as the answer echoes them. Only a video's carries the last two.
  std::optional<int> positionId;
  std::optional<int> taskId;
  std::optional<int> sdkId;
  std::optional<std::string> error;
  /// The advertising model rewarded without showing anything.
  bool directReward = false;
};

inline constexpr Event<AdEvent> EVENT_MIDDLE_AD_LOADED{"e_middle_ad_loaded"};
inline constexpr Event<AdEvent> EVENT_MIDDLE_AD_SHOWED{"e_middle_ad_showed"};
inline constexpr Event<AdEvent> EVENT_MIDDLE_AD_CLICKED{"e_middle_ad_clicked"};
inline constexpr Event<AdEvent> EVENT_MIDDLE_AD_CLOSED{"e_middle_ad_closed"};
inline constexpr Event<AdEvent> EVENT_MIDDLE_AD_PLAY_END{"e_middle_ad_play_end"};
inline constexpr Event<AdEvent> EVENT_MIDDLE_AD_REWARDED{"e_middle_ad_rewarded"};

struct AdCleared {
  AdType adType = AdType::kAll;
  std::optional<std::string> adId;
  std::optional<int> positionId;
};

struct AdVisibility {
  int positionId = 0;
  bool visible = false;
};

/// Only a desktop sends these two.
inline constexpr Event<AdCleared> EVENT_MIDDLE_AD_CLEAR{"e_middle_ad_clear"};
inline constexpr Event<AdVisibility> EVENT_MIDDLE_AD_VISIBLE{"e_middle_ad_visible"};

/// A desktop's holds only the login type 0.
struct NativeLogin {
  std::optional<int> authType;
  int loginType = 0;
  std::optional<std::string> ticket;
  std::optional<std::string> platform;
};

struct AuthFinished {
  int code = 0;
  NativeLogin data;
};

struct AuthNotice {
  int code = 0;
  std::string msg;
  std::optional<int> authorizeType;
};

inline constexpr Event<AuthFinished> EVENT_MIDDLE_AUTH_FINISHED{"e_middle_auth_finished"};
inline constexpr Event<AuthNotice> EVENT_MIDDLE_AUTH_SWITCH_ACCOUNT_FINISHED{"e_middle_auth_switch_account_finished"};
inline constexpr Event<AuthNotice> EVENT_MIDDLE_AUTH_EXIT{"e_middle_auth_exit"};

struct CashBindFinished {
  int code = 0;
  /// JSON text: the wallet `way`, the account's nickname `str` and, after a failure, `error`.
  std::string data;
};

inline constexpr Event<CashBindFinished> EVENT_MIDDLE_CASH_BIND_FINISHED{"e_middle_cash_bind_finished"};

struct ImagePicked {
  /// One of these two is there.
  std::optional<std::string> filePath;
  std::optional<std::string> errorMsg;
  std::optional<std::string> info;
};

inline constexpr Event<ImagePicked> EVENT_MIDDLE_IMAGE_PICKER_RESULT{"e_middle_image_picker_result"};

struct NativeCode {
  int code = 0;
};

struct SpeechRecorded {
  int code = 0;
  struct {
    std::string time;
    std::string result;
    std::string recordPath;
  } info;
};

inline constexpr Event<NativeCode> EVENT_MIDDLE_SPEECH_RECORD_START{"e_middle_speech_record_start"};
inline constexpr Event<SpeechRecorded> EVENT_MIDDLE_SPEECH_RECORD_FINISH{"e_middle_speech_record_finish"};
inline constexpr Event<NativeCode> EVENT_MIDDLE_QQ_SHARE_RESULT{"e_middle_qq_share_result"};
inline constexpr Event<NativeCode> EVENT_MIDDLE_WX_SHARE_RESULT{"e_middle_wx_share_result"};
/// A share to the moments.
inline constexpr Event<NativeCode> EVENT_MIDDLE_PYQ_SHARE_RESULT{"e_middle_pyq_share_result"};

struct NativeNotice {
  int code = 0;
  std::string msg;
};

inline constexpr Event<NativeNotice> EVENT_MIDDLE_GO_TO_SOCIAL_CENTER{"e_middle_go_to_social_center"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_SET_ALIAS{"e_middle_push_set_alias_result"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_ADD_ALIAS{"e_middle_push_add_alias_result"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_DELETE_ALIAS{"e_middle_push_delete_alias_result"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_GET_TAGS{"e_middle_push_get_tags_result"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_ADD_TAGS{"e_middle_push_add_tags_result"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_DELETE_TAGS{"e_middle_push_delete_tags_result"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_GET_WEIGHTED_TAGS{"e_middle_push_get_weighted_tags_result"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_ADD_WEIGHTED_TAGS{"e_middle_push_add_weighted_tags_result"};
inline constexpr Event<NativeNotice> EVENT_MIDDLE_PUSH_DELETE_WEIGHTED_TAGS{
    "e_middle_push_delete_weighted_tags_result"};

}  // namespace lumora
