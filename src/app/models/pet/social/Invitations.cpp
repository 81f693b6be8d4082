/*
 * Asks the server for the invitation record, the achievements, the friends and the share link,
 * keeps what the screens read, and tells them of each outcome by an event. The two claims,
 * accepting an inviter and taking an achievement, go through the doubts ledger. A claim whose
 * reply was lost is settled there by the answer to its next send or by the invitation record,
 * whichever comes first. The record therefore has to be asked again whenever an invitation stays
 * in doubt.
 */
#include "app/models/pet/social/Invitations.h"

#include <algorithm>
#include <utility>

#include "app/models/ModelUi.h"
#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/network/HttpClient.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"

namespace lumora {
namespace {

/// The server's words for a claim made already.
constexpr int kAlreadyInvited = 963;
constexpr int kAchieveTaken = 962;

// A page with fewer rows than this is taken as the last one.
constexpr size_t kPageSize = 10;
constexpr int64_t kCountFreshSeconds = 300;

struct InviteReply {
  std::optional<std::string> code;
  std::optional<int64_t> parentPid;
  Stated<std::vector<InviteAchieve>> achs;
  Stated<std::vector<FriendCount>> counts;

  // A field that the reply leaves out keeps its held value: a reply with only parentPid leaves the
  // code as it was.
  void copyInto(std::optional<InviteInfo>& info) const {
    const InviteInfo held = info.value_or(InviteInfo{});
    info = {.code = code.value_or(held.code), .parentPid = parentPid.value_or(held.parentPid)};
  }

  static void fields(auto& self, auto&& field) {
    field("code", self.code);
    field("parentPid", self.parentPid);
    field("achs", self.achs);
    field("lv_child_total_list", self.counts);
  }
};

// The base's fields are read first, from the same object, so that the reply can be handed to
// accept() as a plain grant.
struct AchieveReply : RedDiamondGrant {
  std::optional<InviteAchieve> ach;

  static void fields(auto& self, auto&& field) {
    RedDiamondGrant::fields(self, field);
    field("ach", self.ach);
  }
};

struct CountReply {
  std::optional<int> count;

  static void fields(auto& self, auto&& field) { field("count", asCount(self.count)); }
};

struct FriendsReply {
  std::vector<FriendRow> childs;

  static void fields(auto& self, auto&& field) { field("childs", self.childs); }
};

struct ShareOption {
  std::string title;
  std::string desc;
  std::string link;

  static void fields(auto& self, auto&& field) {
    field("title", self.title);
    field("desc", self.desc);
    field("link", self.link);
  }
};

void toastInviteFailure(int code, std::initializer_list<FailureText> texts = {}) {
  toastFailure(code, texts, tryLaterText(code));
}

// The form is a flat map of strings, so the two nested objects are dumped to JSON text first. The
// invite code travels in link_attach alone.
std::map<std::string, std::string> shareForm(const std::string& inviteCode) {
  return {{"app_id", runtime().settings.text("platformAppId")},
          {"dtu", "200"},
          {"extend_data", Json(Json::Object{{"activity_id", "136"}, {"button_index", "jili_share"}}).dump()},
          {"lat", "3.141"},
          {"lon", "3.159"},
          {"network", "wifi"},
          {"os", "android"},
          {"version", std::to_string(gAppMiddleMgr->device_getVersionCode())},
          {"link_attach", Json(Json::Object{{"code", inviteCode}}).dump()}};
}

}  // namespace

void Invitations::requestGetInviteData() {
  // A call made meanwhile is dropped; requestInviteDataSince() is for callers that need a record
  // newer than the one on its way.
  if (inviteDataCall_.inFlight()) return;
  lastInviteDataTime_ = ZyTime::GetCurrentTime();
  inviteDataCall_.send<InviteReply>("getInviteData", {}, [this](const auto& answer) {
    if (answer.ok()) {
      const InviteReply& reply = answer.data;
      reply.copyInto(info_);
      // The server's record tells whether an invitation whose reply was lost went through.
      if (info_ && info_->parentPid != 0) pets_.doubts().forget({"acceptInvite"});
      // A readable list without a value empties the held one, while an unreadable one leaves it
      // alone. The old list is kept aside for the comparison below.
      if (reply.achs.readable) {
        const std::optional<std::vector<InviteAchieve>> held =
            std::exchange(achievements_, reply.achs.value.value_or(std::vector<InviteAchieve>{}));
        std::ranges::stable_sort(*achievements_, {}, &InviteAchieve::tl);
        // A record asked before the latest achievement was answered had not counted it.
        if (held && achieveAnswered_.olderThanAnswer()) {
          // For example, an achievement held as claimed that this older record still calls
          // claimable stays claimed, so that it is not offered again.
          for (InviteAchieve& achievement : *achievements_) {
            const InviteAchieve* was = findBy(*held, &InviteAchieve::tl, achievement.tl);
            if (was && was->status == AchieveStatus::kClaimed) achievement.status = AchieveStatus::kClaimed;
          }
        }
        // One found paid shows what it paid as its answer would, the amount being known as it went.
        for (const InviteAchieve& achievement : *achievements_) {
          const ClaimKey claim{"rcInviteAchieve", achievement.tl};
          // Copied before recordShows() is called, which may end the doubt and with it the note of
          // the amount.
          const std::optional<AsSent> sent = pets_.doubts().asSent(claim);
          const bool claimed = achievement.status == AchieveStatus::kClaimed;
          // recordShows() stands first in the condition so that it also hears of achievements that
          // are not claimed.
          if (pets_.doubts().recordShows(claim, claimed) && claimed) showFoundPaid(achievement.tl, sent);
        }
      }
      if (reply.counts.readable) friendCounts_ = reply.counts.value.value_or(std::vector<FriendCount>{});
    }
    toastInviteFailure(answer.code);
    sendMsg(EVENT_RESPONSE_GET_INVITE_DATA, {answer.code});
    // The flag is cleared before the new request goes, so one refresh follows however many were
    // wanted, and it follows a failed answer too.
    if (std::exchange(inviteDataWanted_, false)) requestGetInviteData();
  });
}

// Builds the reward for display only; it does not pass through accept() as the reward of a
// successful answer does. With no known amount the reward is empty: the farm is then shown
// nothing, but the event still goes out, with its tl.
void Invitations::showFoundPaid(int tl, const std::optional<AsSent>& sent) {
  Reward reward;
  if (sent && sent->pays && *sent->pays > 0) reward.items = {redDiamonds(*sent->pays)};
  // Found by a record of the login, before the farm listens: the farm shows it once it is there.
  if (!pets_.production().getEnterHomeTime()) {
    if (!reward.items.empty()) pets_.activities().showOnTheFarm(reward.items);
    return;
  }
  sendMsg(EVENT_RESPONSE_REC_INVITE_ACHIEVE, {{NetCode::OK, reward}, tl});
}

// The record on its way may have been drawn up before the claim that prompts this call, so another
// is asked once it has come back.
void Invitations::requestInviteDataSince() {
  if (inviteDataCall_.inFlight()) {
    inviteDataWanted_ = true;
  } else {
    requestGetInviteData();
  }
}

bool Invitations::isInvitationInDoubt() const { return pets_.doubts().inDoubt({"acceptInvite"}); }

SendResult Invitations::requestSetParentCode(const std::string& code) {
  const ClaimKey claim{"acceptInvite"};
  return pets_.doubts().send(claim, [&] {
    return callServer<InviteReply>(
        *this, claim.method, Json::Object{{"parentCode", code}}, [this, claim](const auto& answer) {
          // The "already invited" code may be the trace of an earlier send that went through. If
          // the ledger finds it so, the screens hear OK and no failure is shown; otherwise the
          // same code gets its toast below.
          if (pets_.doubts().settle(claim, answer.code, {kAlreadyInvited}) == ClaimDoubts::Outcome::kPaidEarlier) {
            // Only the server's record names the inviter.
            requestInviteDataSince();
            return sendMsg(EVENT_RESPONSE_SET_PARENT_CODE, {NetCode::OK});
          }
          // Asked after settle(), which decides whether the doubt remains. The record's parentPid
          // can then end it.
          if (isInvitationInDoubt()) requestInviteDataSince();
          if (answer.ok()) answer.data.copyInto(info_);
          toastInviteFailure(answer.code, {{kAlreadyInvited, "您已经被人邀请过了"},
                                           {964, "邀请码解析错误"},
                                           {965, "邀请码不存在"},
                                           {967, "对方邀请人数已经超过上限"},
                                           {970, "您进入游戏的时间已超过48小时"},
                                           {971, "您的等级已超过20级"},
                                           {973, "对方是您邀请的人"}});
          sendMsg(EVENT_RESPONSE_SET_PARENT_CODE, {answer.code});
        });
  });
}

int Invitations::getShareUnreadNum() const {
  if (!gParamsManager->isRdOpen()) return 0;
  // Until the share alert has been opened today the badge is 1, whatever can be claimed; with
  // three claimable achievements it then turns to 3.
  return getTodayValue(petkey::kShareAlertOpened) ? getInviteAchieveAwardNum() : 1;
}

int Invitations::getInviteAchieveAwardNum() const {
  if (!achievements_) return 0;
  return static_cast<int>(std::ranges::count(*achievements_, AchieveStatus::kClaimable, &InviteAchieve::status));
}

// The tl is part of the claim's key, so that each achievement has a doubt of its own; lv is only
// passed on to the server.
void Invitations::requestRecInviteAchieve(int tl, int lv) {
  const ClaimKey claim{"rcInviteAchieve", tl};
  // What the achievement pays, as its record tells: the seat boxes in doubt count from beyond it however the claim is
  // settled.
  const InviteAchieve* known = achievements_ ? findBy(*achievements_, &InviteAchieve::tl, tl) : nullptr;
  const AsSent asSent{.pays = known ? std::optional(known->rd) : std::nullopt};
  pets_.doubts().send(claim, asSent, [&] {
    return achieveCall_.send<AchieveReply>(
        claim.method, Json::Object{{"lv", lv}, {"tl", tl}}, [this, claim, tl](const auto& answer) {
          // Noted for refusals as well as successes, before anything else: requestGetInviteData()
          // uses it to recognise a record that is older than this answer.
          achieveAnswered_.answered();
          Reward reward;
          // Found paid earlier, it shows what it paid as its answer would, the amount being known as it went.
          const std::optional<AsSent> sent = pets_.doubts().asSent(claim);
          const bool paidEarlier =
              pets_.doubts().settle(claim, answer.code, {kAchieveTaken}) == ClaimDoubts::Outcome::kPaidEarlier;
          if (paidEarlier && achievements_) {
            if (InviteAchieve* held = findBy(*achievements_, &InviteAchieve::tl, tl))
              held->status = AchieveStatus::kClaimed;
            if (sent && sent->pays && *sent->pays > 0) reward.items = {redDiamonds(*sent->pays)};
            return sendMsg(EVENT_RESPONSE_REC_INVITE_ACHIEVE, {{NetCode::OK, reward}, tl});
          }
          if (answer.ok()) {
            reward = pets_.rewards().accept(answer.data);
            const std::optional<InviteAchieve>& claimed = answer.data.ach;
            InviteAchieve* held =
                claimed && achievements_ ? findBy(*achievements_, &InviteAchieve::tl, claimed->tl) : nullptr;
            // The server's row replaces the held one whole. If the reply brings no row, or none is
            // held for its tl, the list waits for the next record.
            if (held) *held = *claimed;
          }
          toastInviteFailure(answer.code, {{961, "当前任务条件未达成"}, {kAchieveTaken, "该奖励已经领取"}});
          sendMsg(EVENT_RESPONSE_REC_INVITE_ACHIEVE, {{answer.code, reward}, tl});
        });
  });
}

// Null when the tier is unknown or has no invite limit. The pointer leads into the cashout's own
// tier, so it is for immediate use.
InviteLimit* Invitations::inviteLimitOf(int tierId) const {
  CashoutTier* tier = pets_.cashout().findTier(tierId);
  return tier && tier->inviteLimit ? &*tier->inviteLimit : nullptr;
}

void Invitations::requestGetCwdFriendCount(int tierId) {
  // A count fetched at 1000 is fresh until 1300, and at 1300 it is asked again. While it is fresh
  // no event is sent, so a caller must not wait for one.
  if (const InviteLimit* limit = inviteLimitOf(tierId); limit && limit->freshTime > ZyTime::GetCurrentTime()) return;
  const Json::Object params{{"optId", tierId}};
  friendCountCall_.send<CountReply>("getRedPacketInviteCount", params, [this, tierId](const auto& answer) {
    // Looked up anew instead of captured, as the tiers may have changed while the call was out.
    if (InviteLimit* limit = inviteLimitOf(tierId); limit && answer.ok()) {
      limit->freshTime = ZyTime::GetCurrentTime() + kCountFreshSeconds;
      // A reply without a count leaves the earlier figure standing.
      if (answer.data.count) limit->curCount = answer.data.count;
    }
    toastInviteFailure(answer.code);
    sendMsg(EVENT_RESPONSE_GET_CWD_FRIEND_COUNT, {{answer.code}, tierId});
  });
}

void Invitations::requestGetFriends(int start) {
  // Two calls at once could append the same page twice.
  if (friendsCall_.inFlight()) return;
  // Start 1 begins the list afresh. It is cleared as the request goes, so it stays unset if that
  // request fails.
  if (start == 1) {
    lastFriendsTime_ = ZyTime::GetCurrentTime();
    friends_.reset();
  }
  friendsCall_.send<FriendsReply>("getInviteChildList", Json::Object{{"idx", start}}, [this](const auto& answer) {
    if (answer.ok()) appendFriends(answer.data.childs);
    toastInviteFailure(answer.code);
    sendMsg(EVENT_RESPONSE_GET_FRIENDS, {answer.code});
  });
}

// Rows are sorted within the page, so that its last row gives the index reached; an empty page
// leaves that index alone. With 20 friends the second page is full and still promises more, and
// the empty third one ends the list.
void Invitations::appendFriends(std::vector<FriendRow> page) {
  if (!friends_) friends_.emplace();
  std::ranges::stable_sort(page, {}, &FriendRow::idx);
  friends_->datas.insert(friends_->datas.end(), page.begin(), page.end());
  if (!page.empty()) friends_->endIdx = page.back().idx;
  friends_->hasMore = page.size() >= kPageSize;
}

void Invitations::requestShareLink(const std::string& inviteCode) {
  gHttpClient->sendSdkShareServer(this, shareForm(inviteCode), [](const Json& reply) {
    const auto option = fromJsonOr<ShareOption>(reply["data"]["option"]);
    // The link alone decides between success and failure, here and in the event below. OK means
    // that the link was handed to the share SDK, whose own outcome is not read here.
    if (option.link.empty()) {
      addToast("分享失败");
    } else {
      gAppMiddleMgr->share_thirdSdk(option.title, option.desc, gLaunch->LaunchResPath() + "share_icon_kivo.png",
                                    option.link);
    }
    sendMsg(EVENT_RESPONSE_SHARE_LINK, {option.link.empty() ? kShareFailed : NetCode::OK});
  });
}

// Passes the pushed message on as it came; nothing of it is kept here.
void Invitations::onPublishSurpassInfo(const Json& message) { sendMsg(EVENT_ON_SURPASS_INFO, message); }

}  // namespace lumora
