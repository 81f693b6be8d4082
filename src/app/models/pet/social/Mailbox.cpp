#include "app/models/pet/social/Mailbox.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "app/models/ModelUi.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/network/NetCode.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"
#include "base/Bounded.h"

namespace lumora {
namespace {

constexpr Key<std::vector<int64_t>> kReadedMailIds{"readedmailids"};
constexpr Key<std::vector<MailClaim>> kMailClaims{"kMailClaims"};

constexpr int64_t kFreshSeconds = 300;
/// The server's answer to a claim of a mail that it had already marked as taken.
constexpr int kAlreadyTaken = 303;

struct PulledMails {
  Stated<std::vector<MailData>> mails;

  static void fields(auto& self, auto&& field) { field("mails", self.mails); }
};

bool isUnread(const MailData& mail) { return mail.status == MailStatus::kUnread; }

/// A count below zero would take what it claims to give: it reads as 0, and an attachment of nothing is none.
void readAsMails(std::vector<MailData>& mails) {
  for (MailData& mail : mails) {
    std::erase_if(mail.attachment, [](const MailItem& item) { return !(item.count > 0); });
    if (mail.t != MailKind::kPlunderReport && mail.t != MailKind::kNotice) mail.t = MailKind::kService;
  }
}

double countOf(const Items& items, ItemId id) {
  double count = 0;
  for (const Item& item : items) {
    if (item.id == id) count += item.count;
  }
  return count;
}

template <class Mails>
auto findSame(Mails& mails, const MailData& mail) {
  const auto found = std::ranges::find_if(mails, [&mail](const MailData& held) { return held.isSameMail(mail); });
  return found != mails.end() ? &*found : nullptr;
}

}  // namespace

bool MailData::isSameMail(const MailData& other) const {
  const auto identity = [](const MailData& mail) {
    return std::tie(mail.id, mail.t, mail.tp, mail.title, mail.content, mail.pid, mail.name, mail.level, mail.gold);
  };
  return identity(*this) == identity(other) && items() == other.items();
}

void Mailbox::load() {
  readIds_ = pets_.save().getValueForKey(kReadedMailIds);
  claims_ = pets_.save().getValueForKey(kMailClaims);
  reports_.clear();
  paidIds_.clear();
  lostAfterPull_.clear();
  clearList();
}

void Mailbox::clearList() {
  mails_.clear();
  listedReports_ = 0;
  // Emptied, it is pulled again when it is next looked at.
  lastPullTime_.reset();
}

void Mailbox::setPlunderReports(std::vector<MailData> reports) {
  reports_ = std::move(reports);
  for (MailData& report : reports_) {
    report.t = MailKind::kPlunderReport;
    report.status = MailStatus::kUnread;
  }
  rebuildList(std::nullopt);
}

void Mailbox::rebuildList(std::optional<std::vector<MailData>> serverMails) {
  if (!serverMails) serverMails.emplace(mails_.begin() + static_cast<ptrdiff_t>(listedReports_), mails_.end());
  mails_ = reports_;
  listedReports_ = reports_.size();
  mails_.insert(mails_.end(), serverMails->begin(), serverMails->end());
  setMailStatus();
}

void Mailbox::setMailStatus() {
  for (MailData& mail : mails_) {
    if (mail.status == MailStatus::kTaken) continue;
    mail.status = std::ranges::count(readIds_, mail.id) > 0 ? MailStatus::kRead : MailStatus::kUnread;
  }
}

std::optional<std::vector<MailData>> Mailbox::getMailDatas() {
  if (!lastPullTime_ || ZyTime::GetCurrentTime() - *lastPullTime_ > kFreshSeconds) {
    requestPullMails();
    return std::nullopt;
  }
  std::vector<MailData> sorted = mails_;
  std::ranges::stable_sort(sorted, std::greater{},
                           [](const MailData& mail) { return std::pair(isUnread(mail), mail.tp); });
  return sorted;
}

const MailData* Mailbox::findMail(const MailData& mail) const { return findSame(mails_, mail); }

int Mailbox::getMailUnreadNum() const { return static_cast<int>(std::ranges::count_if(mails_, isUnread)); }

void Mailbox::setPlunderMailsReaded() {
  for (MailData& mail : mails_) {
    if (mail.t == MailKind::kPlunderReport && isUnread(mail)) markRead(mail);
  }
}

void Mailbox::setMailsReaded(const MailData& mail) {
  MailData* listed = findSame(mails_, mail);
  if (listed && isUnread(*listed) && listed->attachment.empty()) markRead(*listed);
}

void Mailbox::markRead(MailData& mail) {
  mail.status = MailStatus::kRead;
  if (std::ranges::count(readIds_, mail.id) > 0) return;
  readIds_.push_back(mail.id);
  pets_.save().setValueForKey(kReadedMailIds, readIds_);
}

SendResult Mailbox::requestPullMails() {
  lastPullTime_ = ZyTime::GetCurrentTime();
  const int64_t pull = ++pullsSent_;
  return callServer<PulledMails>(*this, "pullMails", {}, [this, pull](const auto& answer) {
    const auto& [mails, readable] = answer.data.mails;
    if (answer.ok() && readable) {
      std::vector<MailData> pulled = mails.value_or(std::vector<MailData>{});
      readAsMails(pulled);
      settleFromList(pulled, pull);
      rebuildList(std::move(pulled));
    }
    sendMsg(EVENT_RESPONSE_PULL_MAILS, {answer.code});
  });
}

namespace {

/// A mail's red diamonds are a claim of a known amount: found paid without its answer, by "already taken" or by the
/// list, it moves the figures of the other claims in doubt as its answer would.
constexpr std::string_view kMailClaim = "rcMailAttachment";

ClaimKey mailClaim(int64_t id) { return {std::string(kMailClaim), id}; }

}  // namespace

SendResult Mailbox::requestRCMailAttachment(const MailData& mail) {
  if (collecting_.contains(mail.id)) return {false, kStillOnItsWayText};
  // Read now: a pull that overtakes the reply shows the mail as taken, or drops it.
  const MailData* listed = findServerMail(mail);
  const MailData& claimed = listed ? *listed : mail;
  const Items items = claimed.status != MailStatus::kTaken ? claimed.items() : Items{};

  const std::vector<MailClaim> before = claims_;
  // A claim of this id still on disk was sent before, and never answered.
  const bool sentBefore = std::ranges::count(claims_, mail.id, &MailClaim::id) > 0;
  const MailClaim claim{
      .id = mail.id, .gold = countOf(items, ItemId::kGold), .trial = countOf(items, ItemId::kTrialCoin)};
  const bool recorded = claim.gold > 0 || claim.trial > 0;
  if (recorded) {
    std::erase_if(claims_, [&claim](const MailClaim& held) { return held.id == claim.id; });
    claims_.push_back(claim);
    saveClaims();
    // The server pays its part at once: without the claim on disk, a lost reply would lose the rest for good.
    if (!pets_.save().flush()) {
      claims_ = before;
      saveClaims();
      const std::string_view unsaved = pets_.save().unsavedToast();
      addToast(std::string(unsaved));
      return {false, unsaved};
    }
  }
  const auto call = [&] {
    return callServer<BalanceRecord>(
        *this, kMailClaim, Json::Object{{"id", mail.id}},
        [this, mail, items, sentBefore](const auto& answer) { answerClaim(mail, items, sentBefore, answer); });
  };
  const int64_t redDiamond = wholeOf<int64_t>(countOf(items, ItemId::kRedDiamond), Bound::kCount);
  const SendResult sent =
      redDiamond > 0 ? pets_.doubts().send(mailClaim(mail.id), AsSent{.pays = redDiamond}, call) : call();
  if (sent) {
    collecting_.insert(mail.id);
  } else if (recorded) {
    claims_ = before;
    saveClaims();
  }
  return sent;
}

void Mailbox::answerClaim(const MailData& mail, const Items& items, bool sentBefore,
                          const Answer<BalanceRecord>& answer) {
  collecting_.erase(mail.id);
  Reward reward;
  // The server's fault is a refusal here, as for the gold: the mail stays to be claimed.
  const int read = answer.code == ClaimDoubts::kServerFault ? NetCode::UNKNOWN : answer.code;
  ClaimDoubts::tellServerFault(answer.code);
  const bool told = pets_.doubts().asSent(mailClaim(mail.id)) &&
                    pets_.doubts().settle(mailClaim(mail.id), read, {kAlreadyTaken}) != ClaimDoubts::Outcome::kAnswered;
  if (answer.ok() || answer.code == kAlreadyTaken) {
    if (MailData* listed = findServerMail(mail)) listed->status = MailStatus::kTaken;
  }
  if (answer.ok()) {
    pets_.wallet().setTotalRedDiamond(answer.data.rDiamond);
    pets_.wallet().setTotalDiamond(answer.data.diamond);
    pets_.doubts().paidByAnother(wholeOf<int64_t>(countOf(items, ItemId::kRedDiamond), Bound::kCount));
    if (paidIds_.insert(mail.id).second) reward.items = items;
    settleClaim(mail.id);
  } else if (answer.code == kAlreadyTaken && sentBefore) {
    // The reply of an earlier claim was lost: the server paid its part then, and this is the game's.
    if (settleClaim(mail.id) && !told) {
      pets_.doubts().tellPaidEarlier();
      pets_.diamonds().askUntilTheyCome();
    }
  } else if (answer.code == Reply::kTransportFailure) {
    lostAfterPull_[mail.id] = pullsSent_;
    // The server may have paid its part: the balances show it, and the mails, pulled again, settle the claim.
    if (!told) pets_.diamonds().askUntilTheyCome();
    requestPullMails();
  } else {
    // Refused, and the mail is still there to be claimed; or taken by another mail of that id, or from another device:
    // either way nothing of this claim was paid here.
    dropClaim(mail.id);
  }
  sendMsg(EVENT_RESPONSE_RC_MAIL_ATTACHMENT, {answer.code, reward});
}

bool Mailbox::settleClaim(int64_t id) {
  const auto claim = std::ranges::find(claims_, id, &MailClaim::id);
  if (claim == claims_.end()) return false;
  const Items paid{{ItemId::kGold, claim->gold}, {ItemId::kTrialCoin, claim->trial}};
  claims_.erase(claim);
  lostAfterPull_.erase(id);
  saveClaims();
  pets_.wallet().payLocalItems(paid);
  return true;
}

void Mailbox::dropClaim(int64_t id) {
  lostAfterPull_.erase(id);
  if (std::erase_if(claims_, [id](const MailClaim& claim) { return claim.id == id; }) > 0) saveClaims();
}

void Mailbox::settleFromList(const std::vector<MailData>& serverMails, int64_t pull) {
  for (const MailClaim& claim : std::vector(claims_)) {
    // A pull that was answered before the claim arrived cannot tell.
    if (collecting_.contains(claim.id)) continue;
    const auto lost = lostAfterPull_.find(claim.id);
    const bool listedAfterTheClaim = lost == lostAfterPull_.end() || pull > lost->second;
    const auto sameId = [&claim](const MailData& mail) { return mail.id == claim.id; };
    const auto taken = [&](const MailData& mail) { return sameId(mail) && mail.status == MailStatus::kTaken; };
    if (const auto found = std::ranges::find_if(serverMails, taken); found != serverMails.end()) {
      settleClaim(claim.id);
      showFoundTaken(*found);
      if (pets_.doubts().recordShows(mailClaim(claim.id), true)) continue;
      pets_.doubts().tellPaidEarlier();
      // The server paid its part when it took the mail, and only it knows the balances since.
      pets_.diamonds().askUntilTheyCome();
    } else if (listedAfterTheClaim && std::ranges::any_of(serverMails, sameId)) {
      dropClaim(claim.id);
    }
  }
  // The red diamonds of a mail whose answer was lost: the list, pulled since, shows the mail taken or not, and a mail
  // that it no longer holds cannot be claimed again.
  for (const ClaimKey& key : pets_.doubts().waitingForARetry(kMailClaim)) {
    const auto listed = std::ranges::find(serverMails, key.id, &MailData::id);
    const bool taken = listed != serverMails.end() && listed->status == MailStatus::kTaken;
    if (pets_.doubts().recordShows(key, taken) && taken) showFoundTaken(*listed);
  }
}

void Mailbox::showFoundTaken(const MailData& listed) {
  if (!paidIds_.insert(listed.id).second) return;
  // Found by the pull of a start, before the farm listens: the farm shows it once it is there.
  if (!pets_.production().getEnterHomeTime()) return pets_.activities().showOnTheFarm(listed.items());
  Reward reward;
  reward.items = listed.items();
  sendMsg(EVENT_RESPONSE_RC_MAIL_ATTACHMENT, {NetCode::OK, reward});
}

void Mailbox::saveClaims() {
  if (claims_.empty()) {
    pets_.save().removeValue(kMailClaims);
  } else {
    pets_.save().setValueForKey(kMailClaims, claims_);
  }
}

MailData* Mailbox::findServerMail(const MailData& mail) {
  auto serverMails = std::span(mails_).subspan(listedReports_);
  return findSame(serverMails, mail);
}

SendResult Mailbox::requestFeedback(const std::string& content) {
  return callServer(*this, "feedback", Json::Object{{"content", content}},
                    [](const Answer<>& answer) { sendMsg(EVENT_RESPONSE_FEEDBACK, answer); });
}

}  // namespace lumora
