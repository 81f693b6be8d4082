// The login SDK that some channels put in front of the game.
#pragma once

#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/authorize/AuthorizeSimulator.h"
#include "app/utils/bridge/BridgeEvents.h"

namespace lumora {

enum class MuteStatus;

/// The bridge's three events, passed on from the moment that the manager exists.
inline constexpr Event<AuthFinished> EVENT_AUTH_FINISHED{"e_auth_finished"};
inline constexpr Event<AuthNotice> EVENT_AUTH_SWITCH_ACCOUNT_FINISHED{"e_auth_switch_account_finished"};
inline constexpr Event<AuthNotice> EVENT_AUTH_EXIT{"e_auth_exit"};

/// Login types are the channel's own numbers, but for the guest's ("youke").
class AuthorizeManager : public ManagerBase {
 public:
  static constexpr int kGuestType = 0;
  static constexpr int kNoType = -1;

  void init() override;
  void initEventListener() override;

  bool getYoukeOpen() const;
  /// Guests are let in, and this one has not run into the limit.
  bool getYoukeShowOpen() const;
  std::string getYoukeType() const;
  bool getYoukeEnablePay() const;

  std::vector<int> getAuthorizeTypeList() const;
  std::vector<int> getNoYoukeAuthorizeTypeList() const;
  bool getNeedAuthorize() const { return !getNoYoukeAuthorizeTypeList().empty(); }

  /// kNoType unless the channel still offers it.
  int getLastSuccessType() const;
  void setLastSuccessType(int type);
  bool getDidAuthorizeSuccess() const;
  void setDidAuthorizeSuccess(bool succeeded);
  bool getEnableEnterHomeWhatNotReachable() const;

  bool getIniting() const;
  bool getInitSuccess() const;
  bool getLogining() const;
  bool getLoginSuccess() const;
  bool getWaitLogin() const;

  /// The result comes as EVENT_AUTH_FINISHED.
  void authorizeLoginWithType(int type);
  bool authorizeDidEnterScene(int type = kGuestType);
  /// Whether the channel shows a login screen, or an exit dialog, of its own.
  bool showLogin();
  bool showExit();
  bool exit();
  bool openGameCenter();

  std::string getNickname() const;
  std::string getHeadUrl() const;
  bool getLaunchFromCenter() const;
  MuteStatus getMuteStatus() const;

 private:
  AuthorizeSimulator simulator_;
};

}  // namespace lumora
