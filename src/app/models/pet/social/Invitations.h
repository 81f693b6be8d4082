// Invite codes, the friends who have used the player's, the rewards for them, and the link to share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/Reward.h"
#include "base/JsonFields.h"

namespace lumora {

struct AsSent;
struct InviteLimit;

struct InviteInfo {
  std::string code;
  /// The inviter; 0 for none.
  int64_t parentPid = 0;
};

/// Any other value means not yet earned.
enum class AchieveStatus { kClaimable = 1, kClaimed = 2 };

/// `rd` red diamonds for `tl` friends of level `lv`.
struct InviteAchieve {
  int tl = 0;
  int lv = 0;
  int64_t rd = 0;
  AchieveStatus status{};

  static void fields(auto& self, auto&& field) {
    field("tl", self.tl);
    field("lv", self.lv);
    field("rd", asCount(self.rd));
    field("status", self.status);
  }
};

/// How many invited friends have reached a level.
struct FriendCount {
  int lv_total = 0;
  int child_total = 0;

  static void fields(auto& self, auto&& field) {
    field("lv_total", self.lv_total);
    field("child_total", self.child_total);
  }
};

struct FriendRow {
  int idx = 0;
  std::string name;
  int lv = 0;
  int64_t inviteTp = 0;
  int64_t loginTp = 0;

  static void fields(auto& self, auto&& field) {
    field("idx", self.idx);
    field("name", self.name);
    field("lv", self.lv);
    field("inviteTp", asWhole(self.inviteTp));
    field("loginTp", asWhole(self.loginTp));
  }
};

struct FriendList {
  std::vector<FriendRow> datas;
  int endIdx = 0;
  bool hasMore = false;
};

struct AchieveAnswer : Answer<Reward> {
  /// The `tl` that was claimed.
  int cellTl = 0;
};

struct FriendCountAnswer : Answer<> {
  /// The cash-out tier.
  int optId = 0;
};

inline constexpr Event<Answer<>> EVENT_RESPONSE_GET_INVITE_DATA{"responseGetInviteData"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_SET_PARENT_CODE{"responseSetParentCode"};
inline constexpr Event<AchieveAnswer> EVENT_RESPONSE_REC_INVITE_ACHIEVE{"responseRecInviteAchieve"};
inline constexpr Event<FriendCountAnswer> EVENT_RESPONSE_GET_CWD_FRIEND_COUNT{"responseGetCwdFriendCount"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_GET_FRIENDS{"responseGetFriends"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_SHARE_LINK{"responseShareLink"};
/// A pushed message of the surpass contest, as it came.
inline constexpr Event<Json> EVENT_ON_SURPASS_INFO{"e_on_surpass_info"};

/// A request that gives no result is skipped while one of its kind is on its way.
class Invitations : public PetPart {
 public:
  static constexpr int kShareFailed = 207;

  using PetPart::PetPart;

  const std::optional<InviteInfo>& getInviteInfoData() const { return info_; }
  /// An invitation was sent and its reply lost: only the server's record tells whether it went through.
  bool isInvitationInDoubt() const;
  /// Fewest friends first.
  const std::optional<std::vector<InviteAchieve>>& getInviteAchieveDatas() const { return achievements_; }
  const std::vector<FriendCount>& getInviteFriendInfo() const { return friendCounts_; }
  std::optional<int64_t> getLastGetInviteDataTime() const { return lastInviteDataTime_; }
  void requestGetInviteData();
  SendResult requestSetParentCode(const std::string& code);

  int getShareUnreadNum() const;
  int getInviteAchieveAwardNum() const;
  void requestRecInviteAchieve(int tl, int lv);
  /// Counts the friends that a cash-out tier asks for, into its invite limit, unless that count is still fresh.
  void requestGetCwdFriendCount(int tierId);

  const std::optional<FriendList>& getFriendDatas() const { return friends_; }
  std::optional<int64_t> getLastGetFriendsTime() const { return lastFriendsTime_; }
  /// Starting at 1 drops the list that is held.
  void requestGetFriends(int start = 1);

  /// Has the publishing platform make a link, and hands that to the native share dialog.
  void requestShareLink(const std::string& inviteCode);
  void onPublishSurpassInfo(const Json& message);

 private:
  /// Asks the record now, or once the one on its way is back: that one may have been read before a claim went.
  void requestInviteDataSince();
  /// An achievement in doubt that the record shows paid shows what it paid, once, as its answer would.
  void showFoundPaid(int tl, const std::optional<AsSent>& sent);
  InviteLimit* inviteLimitOf(int tierId) const;
  void appendFriends(std::vector<FriendRow> page);

  std::optional<InviteInfo> info_;
  std::optional<std::vector<InviteAchieve>> achievements_;
  std::vector<FriendCount> friendCounts_;
  std::optional<FriendList> friends_;
  std::optional<int64_t> lastInviteDataTime_;
  std::optional<int64_t> lastFriendsTime_;
  SingleCall inviteDataCall_;
  /// A record is wanted that is asked after the one on its way.
  bool inviteDataWanted_ = false;
  SingleCall achieveCall_;
  /// Of the latest achievement: a record asked before its answer had not counted it.
  AnswerMark achieveAnswered_;
  SingleCall friendCountCall_;
  SingleCall friendsCall_;
};

}  // namespace lumora
