// The player's account with the publishing platform: bound wallets, and the device identity of every cash-out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/AccountIds.h"
#include "app/models/ManagerBase.h"
#include "app/models/ServerCall.h"
#include "app/models/user/UserProfile.h"
#include "base/Json.h"

namespace lumora {

struct BrelBindInfo {
  int isBindWx = 0;  ///< Above 0 when bound.
  std::string wxNickname;
  int isBindAliPay = 0;
  std::string alipayNickname;
  /// The wallets that the platform accepts, as numbers or as their texts.
  std::vector<Json> payMethod;

  bool isBound(BrelWallet wallet) const { return (wallet == kBrelAuthWX ? isBindWx : isBindAliPay) > 0; }
  const std::string& nickname(BrelWallet wallet) const { return wallet == kBrelAuthWX ? wxNickname : alipayNickname; }

  static void fields(auto& self, auto&& field) {
    field("is_bind_wx", self.isBindWx);
    field("wx_nickname", self.wxNickname);
    field("is_bind_ali_pay", self.isBindAliPay);
    field("alipay_nickname", self.alipayNickname);
    field("pay_method", self.payMethod);
  }
};

/// Opaque to the game, which only passes it on.
struct BrelDeviceInfo {
  std::optional<std::string> tuid;
  std::optional<std::string> tk;

  static void fields(auto& self, auto&& field) {
    field("tuid", self.tuid);
    field("tk", self.tk);
  }
};

/// How the binding of a wallet has ended.
struct BrelBindResult {
  std::optional<BrelWallet> way;
  /// The account's nickname, or what went wrong.
  std::string str;
  std::string error;
};

inline constexpr Event<Answer<>> EVENT_RESPONSE_BREL_CASH_INFO{"responseBrelCashInfo"};
inline constexpr Event<Answer<BrelBindResult>> EVENT_RESPONSE_BREL_BIND_INFO{"responseBrelBindInfo"};

class UserManager : public ManagerBase {
 public:
  UserManager();
  ~UserManager() override;

  void init() override;

  const BrelBindInfo& getBrelBindInfo() const { return brelBind_; }
  bool getBrelBoolSupportPayMethod(BrelWallet wallet) const;
  /// The platform's note on how long a cash-out takes.
  std::string getBrelDescInfo() const;
  /// The native side is asked once a run.
  const BrelDeviceInfo& getBrelDeviceInfo();

  /// Whether the binding has been fetched in this run, or is being fetched.
  bool getBrelInfoBoolRequest() const { return cashInfoFetched_ || cashInfoRequests_ > 0; }
  /// Unless forced, does nothing while getBrelInfoBoolRequest() is true.
  void requestBrelCashInfo(bool force = false);

  /// Notes that the present player has shown an ID card.
  void certificationBindUid(const std::string& idCard);
  bool getIsCertification() const;
  bool getIsCertificationHomeShowed() const { return isCertificationHomeShowed_; }
  void setIsCertificationHomeShowed(bool showed) { isCertificationHomeShowed_ = showed; }

  /// The list in json/AreaConfigs.json; empty without that file.
  const Json& getAreaConfigs() const { return areaConfigs_; }
  AccountValues& accountValues() { return accountValues_; }
  /// The game server's profile of the player, which stays empty in this game.
  UserProfile& profile() { return *profile_; }

  /// Subscribes the three pushes of the profile, dropping earlier subscriptions.
  void initPublishListener() override;

 private:
  void responseBrelCashInfo(const Answer<Json>& answer);
  void handleCashBindFinish(int code, const std::string& data);

  BrelBindInfo brelBind_;
  std::optional<std::string> brelDesc_;
  std::optional<BrelDeviceInfo> brelDevice_;
  bool cashInfoFetched_ = false;
  int cashInfoRequests_ = 0;
  bool isCertificationHomeShowed_ = false;
  Json areaConfigs_ = Json::Array{};
  AccountValues accountValues_;
  std::unique_ptr<UserProfile> profile_;
};

}  // namespace lumora
