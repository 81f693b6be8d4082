// The profile that the game server keeps of the player, with its requests and pushes. Nothing connects to that
// server in this game, so every request here is refused with "网络未连接无法请求" and no push comes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/ServerCall.h"
#include "app/models/user/UserData.h"
#include "base/Event.h"
#include "base/Json.h"
#include "base/Owner.h"

namespace lumora {

struct ProfileAnswer {
  Json data;
  int code = 0;
};

struct UserInfoAnswer {
  /// The profile record's table; null when the answer had none.
  Json data;
  int code = 0;
  bool isSelfInfo = false;
};

struct LevelUp {
  int64_t oldLevel = 0;
  int64_t newLevel = 0;
};

struct CodeOnly {
  int code = 0;
};

struct PushData {
  Json data;
};

inline constexpr Event<ProfileAnswer> EVENT_DID_RESPONSE_SELF_INFO{"didResponseSelfInfo"};
inline constexpr Event<UserInfoAnswer> EVENT_DID_RESPONSE_USER_INFO{"didResponseUserInfo"};
inline constexpr Event<LevelUp> EVENT_DID_LEVEL_UP{"didLevelUp"};
inline constexpr Event<CodeOnly> EVENT_RESPONSE_RESTORE{"responseRestore"};
inline constexpr Event<> EVENT_USER_GOLD_CHANGE{"user_gold_change"};
inline constexpr Event<ProfileAnswer> EVENT_RESPONSE_SET_PASSWORD{"responseSetPassword"};
inline constexpr Event<ProfileAnswer> EVENT_RESPONSE_SET_USER_INFO{"responseSetUserInfo"};
inline constexpr Event<CodeOnly> EVENT_RESPONSE_UPLOAD_IMAGE{"responseUploadImage"};
inline constexpr Event<CodeOnly> EVENT_RESPONSE_CROSS_DAY{"responseCrossDay"};
inline constexpr Event<CodeOnly> EVENT_RESPONSE_GET_SMS_VERIFICATION_CODE{"responseGetSmsVerificationCode"};
inline constexpr Event<ProfileAnswer> EVENT_RESPONSE_SUBMIT_SMS_VERIFICATION_CODE{"responseSubmitSmsVerificationCode"};
inline constexpr Event<PushData> EVENT_ON_USER_SYSTEM_INFO{"e_on_user_system_info"};
inline constexpr Event<PushData> EVENT_ON_USER_ICON_CHANGE{"e_on_user_icon_change"};
inline constexpr Event<PushData> EVENT_ON_USER_INFO{"e_on_user_info"};

/// What the game server tells about a player's worth to it.
struct AccountValues {
  std::optional<int64_t> userGroupId;
  std::optional<int64_t> playerValue;
  std::optional<int64_t> gameValue;
  std::optional<int64_t> activeDays;
  std::optional<int64_t> rfmValue;
};

class UserProfile : public Owner {
 public:
  /// The values must outlive the profile.
  explicit UserProfile(AccountValues& accountValues) : accountValues_(accountValues) {}

  /// Without a game id or a lowest gold the request leaves them out.
  SendResult requestSelfInfo(std::optional<int64_t> gameId = std::nullopt,
                             std::optional<int64_t> minGold = std::nullopt);
  SendResult requestUserInfo(int64_t uid);
  SendResult requestSetPassword(int64_t uid, const std::string& newPassword, const std::string& oldPassword);
  /// Refused with "没有修改信息" without fields.
  SendResult requestSetUserInfo(int64_t uid, const Json& fields);
  /// Refused with "参数错误" without a big picture. A picture that cannot be read is left out.
  SendResult requestUploadImage(int64_t uid, const std::string& bigPath, const std::string& smallPath);
  SendResult requestCrossDay(int64_t uid);
  SendResult requestGetSmsVerificationCode(int64_t uid, const std::string& phone, int64_t smsCode);
  SendResult requestSubmitSmsVerificationCode(int64_t uid, const std::string& phone, const std::string& verifyCode,
                                              int64_t smsCode);

  void responseSelfInfo(int code, const Json& data);
  void responseUserInfo(int code, const Json& data);
  void onPublishUserSystemInfo(const Json& push);
  void onPublishUserIconChange(const Json& push);
  void onPublishUserInfo(const Json& push);

  const std::optional<UserData>& getUserData() const { return userData_; }
  void setUserData(std::optional<UserData> data);
  int64_t getUserLevel() const { return userData_ ? userData_->lv : 0; }
  int64_t getUserVipLevel() const { return userData_ ? userData_->vipLevel : 0; }
  double getMaxGold() const { return userData_ ? userData_->maxGold : 0; }
  void setMaxGold(double gold);
  std::optional<int64_t> getLastLogoutTime() const;
  std::optional<int64_t> getOldLevel() const { return oldLevel_; }
  std::optional<int64_t> getNewLevel() const { return newLevel_; }
  void setOldLevel(std::optional<int64_t> level) { oldLevel_ = level; }
  void setNewLevel(std::optional<int64_t> level) { newLevel_ = level; }
  void didShowLevelUp() { oldLevel_ = newLevel_; }
  double getGold() const { return gold_; }
  void setGold(double gold);
  std::optional<int64_t> getDiamond() const { return diamond_; }
  /// An absent value leaves the kept one.
  void setDiamond(std::optional<int64_t> diamond);
  const std::optional<std::string>& getRegisterVersion() const { return registerVersion_; }
  /// Keeps the version in the text, three numbers parted by any one character; an absent text clears it.
  void setRegisterVersion(const std::optional<std::string>& text);
  const std::optional<std::string>& getReviewIconUrl() const { return reviewIconUrl_; }
  void setReviewIconUrl(std::optional<std::string> url) { reviewIconUrl_ = std::move(url); }
  const std::optional<std::string>& getBindingPhoneNumber() const { return bindingPhoneNumber_; }
  void setBindingPhoneNumber(std::optional<std::string> phone) { bindingPhoneNumber_ = std::move(phone); }
  /// "138*****678" for a mobile number; nothing for anything else.
  std::optional<std::string> getPhoneNumberMask() const;

 private:
  SendResult send(std::string_view name, Json params, std::function<void(int code, const Json& data)> handler);
  /// Stores nickname, sex, icon and worn title where they differ from the stored ones.
  void storeProfile(const UserData& data);
  void reportToNative(const UserData& data) const;

  AccountValues& accountValues_;
  std::optional<UserData> userData_;
  std::optional<int64_t> oldLevel_;
  std::optional<int64_t> newLevel_;
  double gold_ = 0;
  std::optional<int64_t> diamond_;
  std::optional<std::string> registerVersion_;
  std::optional<std::string> reviewIconUrl_;
  std::optional<std::string> bindingPhoneNumber_;
};

}  // namespace lumora
