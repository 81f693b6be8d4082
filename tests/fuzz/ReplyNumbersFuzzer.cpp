// Reads the input as the data of a reply or a save, into the records whose numbers the game adds up: balances,
// diamond changes, mails and their attachments, grants, the sign-in streak, and the times of mails, friends and
// activities. Whatever the numbers were, each read one lies within the bounds of its kind, and the sums that the
// game makes on them neither overflow nor leave the finite.
#include <cmath>

#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/DiamondChange.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/sign/SignManager.h"
#include "common/WallClock.h"
#include "fuzz/Fuzzer.h"

namespace lumora {
namespace {

constexpr int64_t kLimit = kWholeLimit<int64_t>;

bool isCount(int64_t value) { return value >= 0 && value <= kLimit; }
bool isCount(double value) { return value >= 0 && value <= kAmountLimit; }
bool isWhole(int64_t value) { return value >= -kLimit && value <= kLimit; }

void checkBalances(const BalanceRecord& total, const DiamondChange& change) {
  require(isCount(total.diamond.value_or(0)) && isCount(total.rDiamond.value_or(0)), "a balance out of bounds");
  require(isWhole(change.chgValue), "a diamond change out of bounds");
  // The ledger's check before a spend, and the wallet's change after it.
  const int64_t after = total.diamond.value_or(0) + change.chgValue;
  require(after >= -kLimit && after <= 2 * kLimit, "a balance and a change out of bounds");
  require(std::isfinite(change.gold.value_or(0) + change.gold.value_or(0)), "a gold amount left the finite");
}

void checkMails(const std::vector<MailData>& mails) {
  double gold = 0;
  for (const MailData& mail : mails) {
    require(isCount(mail.gold), "a raid's gold out of bounds");
    for (const MailItem& item : mail.attachment) {
      require(isCount(item.count), "an attachment out of bounds");
      gold += item.count;
      wholeOf<int64_t>(item.count, Bound::kCount);
    }
  }
  require(std::isfinite(gold) || mails.size() > 1'000'000, "the attachments' sum left the finite");
}

/// A time from outside, and the day and the texts that the game makes of it.
void checkTime(int64_t time) {
  require(isWhole(time), "a time out of bounds");
  require(dayNumber(time) <= dayNumber(kLimit) && dayNumber(time) >= dayNumber(-kLimit), "a day out of bounds");
  require(dateString(time).empty() == !isShownTime(time), "a date shown for a time without one");
}

void checkTimes(const Json& data) {
  for (const MailData& mail : fromJsonOr<std::vector<MailData>>(data["mails"])) checkTime(mail.tp);
  for (const FriendRow& row : fromJsonOr<std::vector<FriendRow>>(data["childs"])) {
    checkTime(row.inviteTp);
    checkTime(row.loginTp);
  }
  const auto activity = fromJsonOr<TimedActivity>(data["rdBox"]);
  checkTime(activity.endTp);
  checkTime(activity.rcEndTp);
}

void checkGrants(const RedDiamondGrant& grant, const Items& items) {
  require(isCount(grant.addRd) && isCount(grant.rDiamond.value_or(0)), "a grant out of bounds");
  require(grant.rDiamond.value_or(0) + grant.addRd >= 0, "a grant and its balance overflow");
  for (const Item& item : items) require(isCount(item.count), "an item's count out of bounds");
}

void checkStreak(SignInfo info) {
  require(info.totalTimes >= 0 && info.totalTimes <= kWholeLimit<int>, "a streak out of bounds");
  ++info.totalTimes;
  require(isWhole(info.lstTime), "a time out of bounds");
  const int64_t later = info.lstTime + 86'400 * 365;
  require(later > info.lstTime, "a time and a year overflow");
}

/// A cell or a count of the board given with a fraction makes the whole answer a bad one.
void checkBoard(const Json& data) {
  const BoardData board = fromJsonOr<BoardData>(data);
  const auto hasFraction = [](const Json& number) {
    return number.number() && !number.exactInteger() && std::trunc(*number.number()) != *number.number();
  };
  const bool fraction = hasFraction(data["index"]) || hasFraction(data["dice"]) || hasFraction(data["adCount"]) ||
                        (data["info"].isObject() && hasFraction(data["info"]["c"]));
  require(!fraction || !board.isWhole(), "a cell or a count with a fraction taken as a whole number");
}

}  // namespace

void fuzz(std::string_view input) {
  const auto data = Json::parse(input);
  if (!data) return;
  const auto total = fromJsonOr<BalanceRecord>((*data)["total"]);
  const auto change = fromJsonOr<DiamondChange>((*data)["change"]);
  checkBalances(total, change);
  checkBalances(fromJsonOr<BalanceRecord>(*data), change);
  checkMails(fromJsonOr<std::vector<MailData>>((*data)["mails"]));
  checkMails(fromJsonOr<std::vector<MailData>>((*data)["plunderMsgList"]));
  checkGrants(fromJsonOr<RedDiamondGrant>(*data), fromJsonOr<Items>((*data)["items"]));
  checkStreak(fromJsonOr<SignInfo>((*data)["kSignInfo"]));
  checkTimes(*data);
  checkBoard(*data);
  requireWritable(toJson(change));
  requireWritable(toJson(fromJsonOr<std::vector<MailData>>((*data)["mails"])));
}

}  // namespace lumora
