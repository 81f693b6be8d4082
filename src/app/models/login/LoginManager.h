// Carries the player into the game ("auth", "switch", then a restore or an upload) and keeps the session alive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/ManagerBase.h"
#include "app/models/ServerCall.h"
#include "app/models/login/LegacyLogin.h"
#include "app/models/pet/farm/Production.h"
#include "common/Key.h"

namespace lumora {

struct NativeLogin;

/// The values of kLoginType: which of the stored uuids "auth" sends.
inline constexpr int kDeviceLoginType = 0;
inline constexpr int kPhoneLoginType = 1;
inline constexpr int kSdkLoginType = 3;

/// In the user defaults: how often the nickname has been changed.
inline constexpr Key<int> kChangeNameTime{"kChangeNameTime"};

/// The answer to "auth" for a player who may not log in.
inline constexpr int kCodeLoginRefused = 102;

struct SwitchAnswer {
  int code = 0;
  /// The login is complete only with EVENT_RESPONSE_DOWNLOAD.
  bool needDownload = false;

  bool ok() const { return code == NetCode::OK; }
};

inline constexpr Event<Answer<>> EVENT_RESPONSE_AUTH{"responseAuth"};
inline constexpr Event<SwitchAnswer> EVENT_RESPONSE_SWITCH{"responseSwitch"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_DOWNLOAD{"responseDownload"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_SDK_AUTH_LOGIN{"responseSdkAuthLogin"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_CHANGE_NAME{"responseChangeName"};
/// Income for a long absence has been paid.
inline constexpr Event<OfflineData> EVENT_GET_OFFLINE_REWARD{"event_get_offline_reward"};

class LoginManager : public ManagerBase {
 public:
  void init() override;
  void didDisconnectedHttp() override {
    isLogin_ = false;
    legacy_.setIsLogining(false);
    legacy_.setIsLoginHTTP(false);
  }

  /// For the login scene as it is built: gives up the chain under way, whose late replies would otherwise go on beside
  /// the scene's own, and counts the player as logged out until that has completed. Until the scene's "auth", no
  /// expired session starts another chain. A chain that asks for a new account stays, and the scene waits for it.
  void beginLogin();
  /// For the server panel, which has forgotten the account: every login asks for a new one until one has been given,
  /// also while a switch of server waits for the next start.
  void askForNewAccount();
  /// For the server panel, which changes the account: gives up the chain under way, whose late replies would store
  /// their ids over the new ones and clear the farm for them, and a new account asked for.
  void giveUpLogin();
  /// Starts the chain, whose later steps follow by themselves. Refused between a developer's switch of server and the
  /// next start, but for a new account, and while a new account's "auth" is on its way. Another uuid is taken only
  /// without the release flag.
  SendResult requestAuth(const std::optional<std::string>& uuid = std::nullopt);
  /// For the HTTP client, when the server has let the session expire: the chain again, in whatever scene shows. Refused
  /// between a developer's switch of server and the next start: the stored account is then the other server's, and
  /// this run's servers would make a new account over the farm.
  SendResult renewSession();
  /// Whether a developer has switched the server, which takes effect at the next start.
  bool awaitsRestart() const;
  SendResult requestSwitch();
  SendResult requestDownload();
  /// For the login scene, once the chain has run: starts the heartbeat and pulls what the server owns.
  void didLoginSuccess();
  /// Forgets the previous player's data.
  void clearUserCache();

  /// `leaveTime` is when the game went into the background, for a heartbeat that is sent on coming back.
  SendResult requestHeartBeat(std::optional<int64_t> leaveTime = std::nullopt);
  /// The second edition's login with the publishing platform, which comes before the chain.
  SendResult requestSdkAuthLogin(const NativeLogin& login);
  SendResult requestChangeName(const std::string& name);

  bool getIsLogin() const { return isLogin_; }
  void setIsLogin(bool loggedIn) { isLogin_ = loggedIn; }
  /// A login has been completed in this run.
  bool isSwitchSuccess() const { return isSwitchSuccess_; }
  /// Counts the player as logged out.
  void closeConnect();
  LegacyLogin& legacy() { return legacy_; }

  std::optional<int64_t> getRegisterTime() const;
  /// 1 on the day of registering, and while that is unknown.
  int getRegisterDay() const;
  int getDaysOfRegisterAfter() const { return getRegisterDay(); }
  bool isFirstDayOfRegister() const;

  int64_t getLastLaunchTime() const { return lastLaunchTime_; }
  void setLastLaunchTime(int64_t time) { lastLaunchTime_ = time; }

 private:
  struct AuthReply;
  struct SwitchReply;

  /// The chain under way asks for the new account that the server panel wants.
  bool isNewAccountOnItsWay() const;
  void didAuthorize(const AuthReply& reply);
  /// Answers whether the server has named another player.
  bool storePlayer(const SwitchReply& reply);
  /// Answers whether the farm is being restored.
  bool didSwitch(const SwitchReply& reply);
  void pullServerState();
  void responseHeartBeat(bool ok);

  LegacyLogin legacy_;
  bool isLogin_ = false;
  bool isSwitchSuccess_ = false;
  /// The login scene is about to start its chain.
  bool loginPending_ = false;
  bool newAccountAsked_ = false;
  /// The last "auth" has made a new account.
  bool isNew_ = false;
  /// That account is the one that the server panel asked for, which starts with an empty farm.
  bool isAskedForAccount_ = false;
  int64_t lastLaunchTime_ = 0;
  /// The server environment of this run.
  std::string environment_;
  Timer heartBeat_;
  std::optional<int64_t> exitHomeTime_;
};

}  // namespace lumora
