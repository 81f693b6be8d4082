#include "app/models/login/LoginManager.h"

#include "app/models/CallOrder.h"
#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/TamperGuard.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/network/HttpClient.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"
#include "common/GameState.h"
#include "common/LaunchState.h"

namespace lumora {
namespace {

constexpr double kHeartBeatSeconds = 120;
constexpr std::string_view kRestartText = "服务器已切换，请立即重启游戏！";
constexpr std::string_view kNewAccountOnItsWayText = "正在注册新号";
constexpr double kFirstExtrasDelay = 5;

constexpr Key<std::string> kSvrTicket{"kSvrTicket"};
constexpr Key<bool> kIsGuidedSecondWeekSign{"kIsGuidedSecondWeekSign"};
constexpr Key<Json> kRechargeCarnivalInfo{"rechargeCarnivalInfo"};
constexpr Key<bool> kDidViewMoneyPool{"didViewMoneyPool"};

struct SdkAuthReply {
  Stated<std::string> svrTicket;
  Stated<std::string> uuid;

  static void fields(auto& self, auto&& field) {
    field("svr_ticket", self.svrTicket);
    field("uuid", self.uuid);
  }
};

/// A field that the reply leaves out removes the stored value; one that is nonsense leaves it alone.
template <class T>
void storeStated(Key<T> key, const Stated<T>& field) {
  if (field.value) {
    setValue(key, *field.value);
  } else if (field.readable) {
    gUserDefaultMgr->removeValue(key);
  }
}

/// A server switch in the developer's panel makes the other server's account the current one at once, and a start
/// may run on another server than the one chosen there: such a login takes back the account that its own server knows.
/// A uuid that a developer has typed in is nobody's copy, and stays.
void takeThisServersAccount() {
  const bool isDev = gLaunch->isDevelopmentServer();
  const std::string uuid = getValue(isDev ? kDevUuid : kPdenvUuid);
  const std::string current = getValue(kUuid);
  if (uuid.empty() || uuid == current || current != getValue(isDev ? kPdenvUuid : kDevUuid)) return;
  const int64_t pid = getValue(isDev ? kDevPid : kPdenvPid);
  setValue(kUuid, uuid);
  setValue(kPid, pid);
  gLaunch->appToLaunch->setValueForKey(kLuanchUuid, uuid);
  gLaunch->appToLaunch->setValueForKey(kLuanchUid, pid);
}

/// An "auth" without a uuid makes a new account, so every stored id of the player is tried before none is sent.
std::string storedUuid() {
  const int loginType = getValue(kLoginType);
  if (loginType == kPhoneLoginType || loginType == kSdkLoginType) {
    std::string uuid = getValue(loginType == kPhoneLoginType ? kPhUuid : kSdkUuid);
    if (!uuid.empty()) return uuid;
  }
  if (std::string uuid = getValue(kUuid); !uuid.empty()) return uuid;
  // A user store that was damaged starts afresh; the launcher's store, written at every login, still names the account.
  return gLaunch->appToLaunch->getValueForKey(kLuanchUuid);
}

/// The player whose farm this is. A damaged user store starts afresh with pid 0, which would count as another player
/// and clear the farm; the launcher's store, which every login writes, still names the player.
int64_t storedPid() {
  if (const int64_t pid = getValue(kPid); pid != 0) return pid;
  return gLaunch->appToLaunch->getValueForKey(kLuanchUid);
}

std::string sdkAuthAppId() {
  const int channel = gAppMiddleMgr->device_getChannelId();
  return runtime().settings.text(channel == 34 || channel == 35 ? "sdkAuthAppIdAlternative" : "sdkAuthAppId");
}

void storeSdkLogin(const SdkAuthReply& reply) {
  setValue(kLoginType, kSdkLoginType);
  storeStated(kSdkUuid, reply.uuid);
  storeStated(kSvrTicket, reply.svrTicket);
  if (reply.uuid.value) gLaunch->appToLaunch->setValueForKey(kLuanchUuid, *reply.uuid.value);
}

void storeNickname(const std::string& name) {
  const std::string oldName = getValue(kNickname);
  if (name == oldName) return;
  gZySTMgr->stLEChangeNickName(oldName, name);
  setValue(kChangeNameTime, getValue(kChangeNameTime) + 1);
  setValue(kNickname, name);
}

}  // namespace

struct LoginManager::AuthReply {
  std::optional<std::string> playerUrl;
  Stated<std::string> uuid;
  int isNew = 0;

  static void fields(auto& self, auto&& field) {
    field("playerURL", self.playerUrl);
    field("uuid", self.uuid);
    field("isNew", self.isNew);
  }
};

struct LoginManager::SwitchReply {
  Stated<int64_t> pid;
  std::optional<std::string> name;
  std::optional<std::string> location;
  Stated<int64_t> registerTime;
  Stated<std::string> rdCfgTag;
  /// 0 once the newcomer's packet is taken; none when the reply does not tell.
  std::optional<int> newRecvRd;
  Json extKwArgs;
  std::optional<int64_t> rdTouched;
  /// The top level of the server's copy of the farm.
  int level = 0;

  static void fields(auto& self, auto&& field) {
    field("pid", self.pid);
    field("name", self.name);
    field("location", self.location);
    field("ct", asWhole(self.registerTime));
    field("rdCfgTag", self.rdCfgTag);
    field("newRecvRd", self.newRecvRd);
    field("extKwArgs", self.extKwArgs);
    field("rdTouched", self.rdTouched);
    field("level", self.level);
  }
};

LoginManager& Managers::getLoginManager() { return getManager<LoginManager>(); }

void LoginManager::init() {
  ManagerBase::init();
  lastLaunchTime_ = ZyTime::GetCurrentTime();
  environment_ = gLaunch->LaunchSrvPath;
}

bool LoginManager::awaitsRestart() const { return gLaunch->LaunchSrvPath != environment_; }

bool LoginManager::isNewAccountOnItsWay() const { return newAccountAsked_ && gHttpClient->isLoginUnderWay(); }

void LoginManager::beginLogin() {
  if (!isNewAccountOnItsWay()) gHttpClient->giveUpLogin();
  isLogin_ = false;
  loginPending_ = true;
}

SendResult LoginManager::renewSession() {
  if (loginPending_) {
    printInfo("the session has expired, and the login scene is about to log in");
  } else if (awaitsRestart()) {
    printInfo("the session has expired, and the server switched to {} waits for a restart", gLaunch->LaunchSrvPath);
  } else {
    return requestAuth();
  }
  return SendResult::refused();
}

void LoginManager::askForNewAccount() { newAccountAsked_ = true; }

void LoginManager::giveUpLogin() {
  gHttpClient->giveUpLogin();
  newAccountAsked_ = false;
}

SendResult LoginManager::requestAuth(const std::optional<std::string>& uuid) {
  loginPending_ = false;
  if (isNewAccountOnItsWay()) {
    // Asking again would make a second account and leave the first one, which a late answer names, to nobody. The
    // login scene hears that answer, or the failure, as its own.
    printInfo("a new account has been asked for, and the answer is on its way");
    return {false, kNewAccountOnItsWayText};
  }
  // The request stands until an account has been given: a retry after a lost or late reply would otherwise log the
  // forgotten account in again, or take another one.
  const bool newAccount = newAccountAsked_;
  if (awaitsRestart() && !newAccount) {
    // This run's servers would take the other server's account for a new player, and clear the farm for it.
    addToast(std::string(kRestartText));
    return {false, kRestartText};
  }
  if (!newAccount) takeThisServersAccount();
  const std::string sentUuid = uuid && !runtime().kIsRelease ? *uuid : newAccount ? "" : storedUuid();
  AppMiddleManager& device = *gAppMiddleMgr;
  const Json::Object params{{"uuid", sentUuid},
                            {"udid", device.device_getUDID()},
                            {"idfa", device.device_getIDFA()},
                            {"channel", device.device_getChannelId()},
                            {"ver", reportedVersion()},
                            {"isp", device.device_getOperator()},
                            {"phone", device.device_getDeviceInfo()},
                            {"netState", device.device_getApnType()}};
  const auto responseAuth = [this](const Answer<AuthReply>& answer) {
    if (answer.ok()) didAuthorize(answer.data);
    sendMsg(EVENT_RESPONSE_AUTH, {answer.code});
  };
  return callServer<AuthReply>(*this, "auth", params, responseAuth, Server::kAuth);
}

void LoginManager::didAuthorize(const AuthReply& reply) {
  if (reply.playerUrl) gHttpClient->PlayerUrl = *reply.playerUrl;
  // Without a scene change, as after an expired session, nothing else would announce a new day that is due.
  if (isSwitchSuccess_) gModelUi->checkIsSameDay();
  ZyTime::InitCheckIsSameDay();
  isNew_ = reply.isNew == 1;
  isAskedForAccount_ = isNew_ && newAccountAsked_;
  newAccountAsked_ = false;
  storeStated(gLaunch->isDevelopmentServer() ? kDevUuid : kPdenvUuid, reply.uuid);
  if (const std::string uuid = reply.uuid.value.value_or(""); !uuid.empty()) {
    if (uuid != getValue(kUuid)) setValue(kUuid, uuid);
    // Also when only the launcher's copy differs: it is what names the account once the user store is damaged.
    gLaunch->appToLaunch->setValueForKey(kLuanchUuid, uuid);
  }
  gUserDefaultMgr->delaySave();
  requestSwitch();
}

SendResult LoginManager::requestSwitch() {
  return callServer<SwitchReply>(*this, "switch", {}, [this](const Answer<SwitchReply>& answer) {
    const bool needDownload = answer.ok() && didSwitch(answer.data);
    sendMsg(EVENT_RESPONSE_SWITCH, {answer.code, needDownload});
  });
}

bool LoginManager::storePlayer(const SwitchReply& reply) {
  storeStated(gLaunch->isDevelopmentServer() ? kDevPid : kPdenvPid, reply.pid);
  const std::optional<int64_t> pid = reply.pid.value;
  const int64_t storedPlayer = storedPid();
  // A farm that names no player, as when both stores were lost or the farm was copied alone, is the player's own: the
  // new, empty account that a login without ids is given takes it. Only the fresh account that the server panel asks
  // for starts afresh.
  const bool isOwnersAccount = storedPlayer == 0 && isNew_ && !isAskedForAccount_;
  const bool isNewId = pid && *pid != storedPlayer;
  const bool isOtherPlayer = isNewId && !isOwnersAccount;
  if (isOtherPlayer) {
    // The farm and the id are in two files. Were the game killed with only the id written, the next login would upload
    // the previous player's farm over this one's; with no id written, a newcomer would be restored past the tutorial.
    clearUserCache();
    GameState::flushAll();
  }
  if (pid) {
    // Also for the same player: a damaged user store has lost the id, and a launcher's store left behind may name
    // somebody else.
    if (*pid != getValue(kPid)) setValue(kPid, *pid);
    if (*pid != gLaunch->appToLaunch->getValueForKey(kLuanchUid))
      gLaunch->appToLaunch->setValueForKey(kLuanchUid, *pid);
  }
  // A kill before the ids are on the disk would have the next login make yet another account.
  if (isNewId) GameState::flushAll();
  if (reply.name) setValue(kNickname, *reply.name);
  if (!reply.location.value_or("").empty()) setValue(kLocation, *reply.location);
  storeStated(kRegisterTime, reply.registerTime);
  return isOtherPlayer;
}

bool LoginManager::didSwitch(const SwitchReply& reply) {
  const bool isOtherPlayer = storePlayer(reply);
  const bool isTampered = TamperGuard::isLimitReached();
  if (isTampered) TamperGuard::resetCounters();
  gUserDefaultMgr->delaySave();

  PetManager& pets = gMgr->getPetManager();
  if (reply.rdCfgTag.readable) pets.tables().setRdCfgTag(reply.rdCfgTag.value);
  pets.flags().setNewRecvRdFlag(reply.newRecvRd.value_or(0));
  if (reply.newRecvRd) pets.rewards().takeNewcomerRecord(*reply.newRecvRd == 0);
  gParamsManager->setOnlineParams(reply.extKwArgs, reply.rdTouched, reply.location);

  const bool isBehind = isOtherPlayer || pets.roster().getTopPetLevel() < reply.level;
  const bool needDownload = isTampered || (isBehind && !isNew_);
  if (needDownload) {
    requestDownload();
  } else {
    pets.sync().requestUpload();
  }
  return needDownload;
}

SendResult LoginManager::requestDownload() {
  return callServer<Json>(*this, "getData", {}, [this](const Answer<Json>& answer) {
    const bool restored = answer.ok() && gMgr->getPetManager().sync().didDownloadComplete(answer.data);
    // A restore empties the balances and the mailbox, and after an expired session no login scene refills them.
    if (restored && isLogin_) pullServerState();
    // A success that brought no farm fails the download as an unreadable reply does.
    sendMsg(EVENT_RESPONSE_DOWNLOAD, {answer.ok() && !restored ? Reply::kTransportFailure : answer.code});
  });
}

void LoginManager::clearUserCache() {
  // What the earlier player asked and is answered later is theirs, and sets nothing of the next player's: neither a
  // figure nor the mark of an answer that would hold the next player's records off.
  beginAnotherPlayer();
  gMgr->getAdManager().forgetTheTotal();
  gMgr->getSignManager().clearLocalData();
  gMgr->getPetManager().clearLocalData();
  setValue(kIsGuidedSecondWeekSign, false);
  gUserDefaultMgr->removeValue(kRechargeCarnivalInfo);
  setTodayValue(kDidViewMoneyPool, false);
}

void LoginManager::didLoginSuccess() {
  const bool isFirstLogin = !isSwitchSuccess_;
  isSwitchSuccess_ = true;
  isLogin_ = true;
  heartBeat_.cancel();
  heartBeat_ = runtime().scheduler.every(*this, kHeartBeatSeconds, [this] { requestHeartBeat(); });
  pullServerState();
  if (!isFirstLogin) return;

  runtime().scheduler.after(*this, kFirstExtrasDelay, [this] {
    requestHeartBeat();
    Invitations& invitations = gMgr->getPetManager().invitations();
    if (gParamsManager->isRdOpen() && !invitations.getInviteInfoData()) invitations.requestGetInviteData();
  });
}

void LoginManager::pullServerState() {
  PetManager& pets = gMgr->getPetManager();
  // A day's task of an earlier day in doubt, which no record shows and no screen offers now, ends at the start: its
  // payment is told by the balances, whether the pull comes or not.
  pets.doubts().endEarlierDays(/*byItsRecord=*/false);
  pets.sync().requestPullData();
  pets.mailbox().requestPullMails();
}

SendResult LoginManager::requestHeartBeat(std::optional<int64_t> leaveTime) {
  if (leaveTime) exitHomeTime_ = leaveTime;
  return callServer(*this, "ht", {}, [this](const Answer<>& answer) { responseHeartBeat(answer.ok()); });
}

void LoginManager::responseHeartBeat(bool ok) {
  const auto leaveTime = std::exchange(exitHomeTime_, std::nullopt);
  if (!ok || !leaveTime) return;

  PetManager& pets = gMgr->getPetManager();
  const int64_t now = ZyTime::GetCurrentTime();
  // So that the home screen does not pay for the same absence again.
  pets.save().setValueForKey(petkey::kExitHomeTime, now);
  if (now - *leaveTime <= Production::kMinOfflineSeconds) return;

  const OfflineData income = pets.production().calOfflineData(now - *leaveTime, /*apply=*/true);
  if (income.score > 0) sendMsg(EVENT_GET_OFFLINE_REWARD, income);
}

SendResult LoginManager::requestSdkAuthLogin(const NativeLogin& login) {
  const SdkAuthRequest request{.authType = login.authType.value_or(0),
                               .ticket = login.ticket,
                               .platform = login.platform,
                               .appId = sdkAuthAppId(),
                               .svrTicket = getValue(kSvrTicket)};
  const auto responseSdkAuthLogin = [](const RequestBase& answered) {
    if (answered.ok()) storeSdkLogin(fromJsonOr<SdkAuthReply>(answered.getResponseModel()));
    sendMsg(EVENT_RESPONSE_SDK_AUTH_LOGIN, {answered.getCode()});
  };
  return gHttpClient->sendSdkAuthServer(this, request, responseSdkAuthLogin, "SdkAuthLogin");
}

SendResult LoginManager::requestChangeName(const std::string& name) {
  return callServer(*this, "changeName", Json::Object{{"name", name}}, [name](const Answer<>& answer) {
    if (answer.ok()) storeNickname(name);
    sendMsg(EVENT_RESPONSE_CHANGE_NAME, answer);
  });
}

void LoginManager::closeConnect() {
  isLogin_ = false;
  legacy_.setIsLogining(false);
  legacy_.closeSocket();
  isLogin_ = false;
  legacy_.setIsLogining(false);
}

std::optional<int64_t> LoginManager::getRegisterTime() const { return gUserDefaultMgr->findValue(kRegisterTime); }

int LoginManager::getRegisterDay() const {
  const int64_t now = ZyTime::GetCurrentTime();
  return narrowWhole<int>(ZyTime::getDeltaDay(now, getRegisterTime().value_or(now)) + 1);
}

bool LoginManager::isFirstDayOfRegister() const {
  const auto registerTime = getRegisterTime();
  return registerTime && ZyTime::IsToday(*registerTime);
}

}  // namespace lumora
