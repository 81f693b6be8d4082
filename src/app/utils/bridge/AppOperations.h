// The bridge's operations on the application itself: the channel's login, leaving, voice and the stores.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/NativeBridge.h"

namespace lumora {

/// What the system asks of the game's sound.
enum class MuteStatus { kNoRequest = 0, kMute = 1, kSoundOn = 2 };

class AppOperations : public virtual NativeBridge {
 public:
  bool app_isNetworkConnected();
  int app_getLaunchDuration();
  bool app_isAppStore();
  std::string app_getAppName();
  std::string app_getPackageName();
  /// The stored player id unless given one.
  void app_setUid(std::optional<int64_t> uid = {});

  /// The login types of the channel's SDK, 0 being the guest's. Empty on a desktop, which needs no authorisation.
  std::vector<int> app_authorizeTypeList();
  bool app_isAuthorizeIniting();
  bool app_isAuthorizeInitSuccess();
  bool app_isAuthorizeLogining();
  bool app_isAuthorizeLoginSuccess();
  bool app_isWaitAuthorizeLogin();
  /// Answers with EVENT_MIDDLE_AUTH_FINISHED.
  void app_authorizeLoginWithType(int type);
  bool app_authorizeDidEnterScene(int type = 0);
  /// Whether the native side shows a login screen, or an exit dialog, of its own.
  bool app_showLogin();
  bool app_showExit();
  std::string app_getChannelNickname();
  std::string app_getChannelHeadUrl();

  MuteStatus app_getMuteStatus();
  /// Leaves the game in the orderly way, unless a phone's native side takes that over.
  bool app_exit();
  void app_openQrGame(const std::string& url);
  void app_goToSocialCenter();

  /// The handset maker's game centre.
  bool customized_isLaunchFromCenter();
  bool customized_openGameCenter();
  void update_player_info(const std::string& first, const std::string& second);
  void update_player_more_info(const std::string& level, const std::string& nickname, const std::string& extra);

  bool speech_startRecord();
  bool speech_stopRecord(bool isCancel);
  void speech_play(const std::string& path);

  /// iOS opens the address that is `second` followed by `first`.
  bool rateToMarketApp(const std::string& first, const std::string& second);
  bool isApplicationExist(const std::string& package);

 private:
  bool callRecorder(std::string_view operation, const Json::Object& arguments = {});
};

}  // namespace lumora
