// Invitation codes, invited friends and the rewards for them.
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

// Links players to whoever invited them and rewards the inviter for friends who reach a level.
// acceptInvite writes the link on the invited account alone, and the inviter's friends are then
// found through the store's invitedBy. countFriends builds on that lookup and decides the status
// of achievements here, as well as friend conditions in Cashout.cpp and DayTasks.cpp.
constexpr size_t kShortestCode = 10;
constexpr size_t kLongestCode = 20;
constexpr int64_t kAcceptWithin = 48 * kHour;
constexpr int64_t kAcceptBelowLevel = 20;
constexpr size_t kMostFriends = 100;
constexpr size_t kPageSize = 10;

// The number of friends is also the key of an achievement, in requests and in
// achievementsReceived. It must stay unique, and changing it would detach the claims already
// stored.
struct Achievement {
  int64_t friends;
  int64_t level;
  int64_t redDiamonds;
};
// The second entry, for example, pays 10,000 red diamonds for 3 friends of level 10 or higher.
constexpr Achievement kAchievements[] = {{1, 5, 5000},     {3, 10, 10'000},   {5, 15, 20'000},
                                         {10, 20, 50'000}, {20, 25, 100'000}, {50, 30, 300'000}};

enum class Status { kNotEarned = 0, kClaimable = 1, kClaimed = 2 };

Status status(const Call& call, const Achievement& achievement) {
  // Tested first, so that a claimed achievement stays claimed whatever the friends count later.
  if (std::ranges::count(call.account.invitation.achievementsReceived, achievement.friends)) return Status::kClaimed;
  return countFriends(call, achievement.level) >= achievement.friends ? Status::kClaimable : Status::kNotEarned;
}

Json::Object record(const Call& call, const Achievement& achievement) {
  return {{"tl", achievement.friends},
          {"lv", achievement.level},
          {"rd", achievement.redDiamonds},
          {"status", status(call, achievement)}};
}

Reply inviteData(Call& call) {
  Json::Array achievements;
  Json::Array counts;
  for (const Achievement& achievement : kAchievements) {
    achievements.push_back(record(call, achievement));
    counts.push_back(
        Json::Object{{"lv_total", achievement.level}, {"child_total", countFriends(call, achievement.level)}});
  }
  const Invitation& invitation = call.account.invitation;
  return Json::Object{{"code", invitation.code},
                      {"parentPid", invitation.parentPid},
                      {"achs", achievements},
                      {"lv_child_total_list", counts}};
}

Reply acceptInvite(Call& call) {
  Account& account = call.account;
  const std::string code = call.params.text("parentCode");
  // A parentPid of 0 means no inviter yet; once set here, it bars a second acceptance.
  if (account.invitation.parentPid != 0) return Code::kAlreadyInvited;
  // Exactly 48 hours after registration is still in time.
  if (call.now > account.registerTime + kAcceptWithin) return Code::kRegisteredTooLong;
  // Level 19 may still accept, level 20 may not.
  if (account.highestLevel() >= kAcceptBelowLevel) return Code::kLevelTooHigh;
  if (code.size() < kShortestCode || code.size() > kLongestCode) return Code::kMalformedInviteCode;

  const auto inviter = call.store.byInviteCode(code);
  // A player's own code gets the same answer as one that does not exist.
  if (!inviter || inviter->pid == account.pid) return Code::kUnknownInviteCode;
  // Two players cannot be each other's inviter.
  if (inviter->invitation.parentPid == account.pid) return Code::kInviterIsInvitee;
  // With 99 friends the inviter can take one more; with 100 the next is refused.
  if (call.store.invitedBy(inviter->pid).size() >= kMostFriends) return Code::kInviterFull;

  account.invitation.parentPid = inviter->pid;
  account.invitation.acceptedAt = call.now;
  return Json::Object{{"parentPid", inviter->pid}};
}

Reply receiveAchievement(Call& call) {
  const auto* achievement = std::ranges::find(kAchievements, call.params.integer("tl"), &Achievement::friends);
  if (achievement == std::end(kAchievements)) throw BadRequest("tl");
  // This goes before receiveOnce, so that an unearned claim is not entered as received.
  if (status(call, *achievement) == Status::kNotEarned) return Code::kAchievementNotEarned;
  if (!receiveOnce(call.account.invitation.achievementsReceived, achievement->friends)) {
    return Code::kAchievementReceived;
  }

  Json::Object data = call.grantRedDiamonds(achievement->redDiamonds);
  // Built after the claim, so that the status in the answer takes it into account.
  data["ach"] = record(call, *achievement);
  return data;
}

Reply friendsPage(Call& call) {
  // Positions count from 1, and the lower bound keeps number - 1 below from wrapping around.
  const auto first = static_cast<size_t>(call.params.integer("idx", 1));
  const auto friends = call.store.invitedBy(call.account.pid);
  Json::Array page;
  // Starting at 11 lists friends 11 to 20; a start beyond the last friend gives an empty page.
  for (size_t number = first; number <= friends.size() && page.size() < kPageSize; ++number) {
    const Account& invited = friends[number - 1];
    page.push_back(Json::Object{{"idx", number},
                                {"name", invited.name},
                                {"lv", std::max<int64_t>(invited.highestLevel(), 1)},
                                {"inviteTp", invited.invitation.acceptedAt},
                                {"loginTp", invited.lastLoginTime}});
  }
  return Json::Object{{"childs", page}};
}

}  // namespace

// Counts the friends whose highest level is at least the given one. Each call asks the store
// afresh, so a friend's progress shows at once.
int64_t countFriends(const Call& call, int64_t level) {
  return std::ranges::count_if(call.store.invitedBy(call.account.pid),
                               [&](const Account& invited) { return invited.highestLevel() >= level; });
}

Methods invitationMethods() {
  return {{"getInviteData", inviteData},
          {"acceptInvite", acceptInvite},
          {"rcInviteAchieve", receiveAchievement},
          {"getInviteChildList", friendsPage}};
}

}  // namespace lumora::devserver
