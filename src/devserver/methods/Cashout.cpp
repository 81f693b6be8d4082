// Cash-out tiers, wallets, orders and the platform coin task. All of it is play-acting: no money moves.
#include "app/configs/rows/RedDiamondRows.h"
#include "base/JsonFields.h"
#include "devserver/Seed.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

// Answers the client's requests for tiers, wallets, orders and withdrawals by working on the
// calling account. The three withdrawal handlers share cashOut, which tests kLimits and the
// account's TierState through refusal, takes the red diamonds and calls the booking function it
// was given. withdraw hands over addOrder, which reads a wallet from the request first, while the
// WeChat and Alipay handlers hand over bookOrder and finish their own part after a success.
// DayTasks.cpp and FreeTasks.cpp book their orders through these functions too, so a change to
// them reaches those activities.
constexpr int64_t kOnceTier = kOneTimeCashoutId;
/// What the one-time tier pays where the table leaves it to the balance.
constexpr int64_t kOnceTierLeast = 3000;
// Together with the least, this bounds a payment of the whole balance: 2000 is raised to 3000 and
// then refused as more than the player has, 7500 is paid in full, and 25,000 pays 10,000.
constexpr int64_t kOnceTierMost = 10'000;
constexpr int64_t kUsesPerTier = 3;
constexpr int64_t kUsedUp = -1;
constexpr int64_t kWallets[] = {20000, 20001};
constexpr int64_t kFirstOrderNumber = 700'000'000;

constexpr int64_t kCoinTaskLevel = 12;
constexpr int64_t kCoinTaskHours = 48;
constexpr int64_t kCoinTaskReward = 3000;
constexpr size_t kCoinCodeLength = 8;
constexpr size_t kRedPacketCodeLength = 10;

// The fixed conditions of a tier. Zero means that there is no such condition, and option then
// leaves its field out.
struct Limits {
  int64_t tier;
  int64_t level = 0;
  int64_t videos = 0;
  int64_t loginDays = 0;
};
// Tier 3, for example, asks for level 30, 50 videos and 3 login days. An id must also be in the
// table of red-diamond amounts, because cashOut wants a tier to be in both.
constexpr Limits kLimits[] = {{kOnceTier},     {1, 10, 5, 1},   {2, 20, 20, 2},  {3, 30, 50, 3},
                              {4, 40, 100, 5}, {5, 50, 200, 7}, {6, 60, 300, 10}};

bool isUsedUp(const Limits& limits, const TierState& state) {
  return state.uses >= (limits.tier == kOnceTier ? 1 : kUsesPerTier);
}

Json::Object option(const Limits& limits, const TierState& state) {
  Json::Object option{{"id", limits.tier}, {"endTp", state.restsUntil}};
  if (limits.level > 0) option["level"] = limits.level;
  // This has to follow the line above: it overwrites the level, so that a spent tier reports -1
  // instead of its limit.
  if (isUsedUp(limits, state)) option["level"] = kUsedUp;
  if (limits.videos > 0) option["adTl"] = limits.videos;
  if (limits.loginDays > 0) option["loginDayTl"] = limits.loginDays;
  // The friend condition belongs to the account's state and not to kLimits, so it can differ
  // between players.
  if (state.friendsNeeded > 0) {
    option["inviteLimit"] = Json::Object{{"level", state.friendLevel}, {"count", state.friendsNeeded}};
  }
  return option;
}

// Returns the first condition that fails, so the order of the tests decides which reason the
// player gets: a spent tier says so even if videos are lacking too.
Code refusal(const Call& call, const Limits& limits, const TierState& state, int64_t amount) {
  const Account& account = call.account;
  if (isUsedUp(limits, state)) return limits.tier == kOnceTier ? Code::kOnceOnly : Code::kTierUsedUp;
  // At exactly restsUntil the tier is open again.
  if (call.now < state.restsUntil) return Code::kTierResting;
  if (account.loginDays < limits.loginDays) return Code::kTooFewLoginDays;
  if (account.videos < limits.videos) return Code::kTooFewVideos;
  // With friendsNeeded at zero this cannot refuse, as a count is never below zero.
  if (countFriends(call, state.friendLevel) < state.friendsNeeded) return Code::kTooFewFriends;
  // The client checks these itself, so they mean that it and the server disagree.
  if (account.highestLevel() < limits.level || account.redDiamond < amount) return Code::kInconsistent;
  // An amount worth exactly one yuan still passes without a birth year.
  if (amount > kRedDiamondsPerYuan && !account.birthYear) return Code::kInconsistent;
  return Code::kOk;
}

Reply pullTiers(Call& call) {
  auto& tiers = call.account.tiers;
  Json::Array options;
  for (const Limits& limits : kLimits) options.push_back(option(limits, tiers[limits.tier]));
  return Json::Object{{"opts", options},
                      {"onceOpt", tiers[kOnceTier].uses > 0 ? 1 : 0},
                      {"account", call.account.alipayAccount},
                      {"name", call.account.alipayName}};
}

Reply walletData(Call& call) {
  // A forced fetch follows a binding on the device, and would undo it if it said otherwise.
  if (call.params.has("force") && call.params.integer("force", 0, 1) == 1) call.account.walletsBound = true;
  const int bound = call.account.walletsBound ? 1 : 0;
  const std::string holder = bound ? call.account.name : "";
  return Json::Object{{"pay_method", Json::Array(std::begin(kWallets), std::end(kWallets))},
                      {"pay_title", "单机体验服的提现仅作演示，不会有真实款项到账。"},
                      {"is_bind_wx", bound},
                      {"wx_nickname", holder},
                      {"is_bind_ali_pay", bound},
                      {"alipay_nick_name", holder}};
}

/// Checks the tier and takes its red diamonds; `book` then books the order.
Reply cashOut(Call& call, int64_t tier, void (*book)(Call&, double)) {
  Account& account = call.account;
  const Limits* limits = std::ranges::find(kLimits, tier, &Limits::tier);
  const auto fixed = call.tables.tierRedDiamonds(account.cohortTag, tier);
  // Throwing here keeps an unknown id from reaching the indexing below, which would give the
  // account a state for it.
  if (limits == std::end(kLimits) || !fixed) throw BadRequest("id");

  TierState& state = account.tiers[tier];
  // Zero in the table hands the amount over to the balance.
  const int64_t amount = *fixed > 0 ? *fixed : std::clamp(account.redDiamond, kOnceTierLeast, kOnceTierMost);
  if (const Code code = refusal(call, *limits, state, amount); code != Code::kOk) {
    // The refusal carries the tier as it stands, including the end of its rest.
    return {code, {{"opt", option(*limits, state)}}};
  }

  account.redDiamond -= amount;
  ++state.uses;
  // After the first and second use a tier rests for a day. The third use ends it, as the single
  // use does for the one-time tier, so no new rest is set.
  if (!isUsedUp(*limits, state)) state.restsUntil = call.now + kDay;
  book(call, static_cast<double>(amount) / kRedDiamondsPerYuan);
  return Json::Object{{"rDiamond", account.redDiamond}, {"opt", option(*limits, state)}};
}

Reply withdraw(Call& call) { return cashOut(call, call.params.integer("opt_id"), addOrder); }

/// The older road to WeChat: a red-packet code that the player redeems at the official account.
Reply wxCashout(Call& call) {
  Reply reply = cashOut(call, call.params.integer("id"), bookOrder);
  if (reply.code == Code::kOk) {
    // On kOk bookOrder has just appended this order, so the last one is the one to carry the code.
    Order& order = call.account.orders.back();
    order.code = toUpper(newToken(call).substr(0, kRedPacketCodeLength));
    reply.data["exCode"] = order.code;
  }
  return reply;
}

/// The older road to Alipay. The first success binds the account; later ones must name it again.
Reply alipayCashout(Call& call) {
  Account& account = call.account;
  const std::string alipay{trim(call.params.text("account"))};
  const std::string holder{trim(call.params.text("IDCname"))};
  if (alipay.empty()) throw BadRequest("account");
  if (holder.empty()) throw BadRequest("IDCname");
  // Both the account and the name must match what is bound; a difference in either refuses before
  // any tier is touched.
  if (!account.alipayAccount.empty() && (alipay != account.alipayAccount || holder != account.alipayName)) {
    return Code::kInconsistent;
  }
  Reply reply = cashOut(call, call.params.integer("id"), bookOrder);
  // A refused attempt must not bind, or a mistyped first account would shut out the right one.
  if (reply.code == Code::kOk) {
    account.alipayAccount = alipay;
    account.alipayName = holder;
  }
  return reply;
}

Reply pullOrders(Call& call) {
  Json::Array orders;
  for (const Order& order : call.account.orders) {
    // A code stands in the place of an order.
    Json::Object paid{{"t", order.code.empty() ? 0 : 1}, {"status", 1}, {"status_code", 200}};
    paid.merge(Json::Object(toJson(order).members()));
    orders.push_back(paid);
  }
  return Json::Object{{"orders", orders}};
}

Reply tierFriendCount(Call& call) {
  const auto& tiers = call.account.tiers;
  const auto state = tiers.find(call.params.integer("optId"));
  // A tier without a state counts friends from level 0 up.
  return Json::Object{{"count", countFriends(call, state == tiers.end() ? 0 : state->second.friendLevel)}};
}

Reply coinCode(Call& call) {
  Account& account = call.account;
  // The task is over from the 48th hour on, even for a player who already has a code.
  if (call.now >= account.registerTime + kCoinTaskHours * kHour) return Code::kCoinTaskOver;
  // The code is made on the first request and kept, so that later requests return the same one.
  if (account.coinCode.empty()) account.coinCode = toUpper(newToken(call).substr(0, kCoinCodeLength));
  return Json::Object{{"code", account.coinCode}};
}

}  // namespace

// Reports the code as it is and makes none; an account that has not asked through coinCode can
// show an empty one.
Json::Object coinTaskRecord(const Call& call) {
  return {{"lv", kCoinTaskLevel}, {"dtHour", kCoinTaskHours}, {"rw", kCoinTaskReward}, {"code", call.account.coinCode}};
}

void addOrder(Call& call, double yuan) {
  const auto wallet = parseInteger(call.params.text("wd_type"));
  // Text that is no number becomes 0, which is not a wallet, so it is refused like an unknown one.
  // The check comes before booking, so a throw leaves no order behind.
  if (std::ranges::count(kWallets, wallet.value_or(0)) == 0) throw BadRequest("wd_type");
  bookOrder(call, yuan);
}

// Books without looking at the request, for callers that have no wallet to check.
void bookOrder(Call& call, double yuan) {
  call.account.orders.push_back({kFirstOrderNumber + call.store.nextNumber("order"), yuan, call.now});
}

Methods cashoutMethods() {
  return {{"redPacketPullData", pullTiers},    {"getBrlWithdrawData", walletData},           {"brlWithdraw", withdraw},
          {"redPacketPullOrders", pullOrders}, {"getRedPacketInviteCount", tierFriendCount}, {"getLjbCode", coinCode},
          {"redPacketWxCashout", wxCashout},   {"redPacketAlipayCashout", alipayCashout}};
}

}  // namespace lumora::devserver
