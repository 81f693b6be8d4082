#include "app/models/pet/social/Mailbox.h"

#include <algorithm>
#include <span>
#include <utility>

#include "app/models/pet/Lookup.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {
namespace {

constexpr Key<std::vector<int64_t>> kReadedMailIds{"readedmailids"};

constexpr int64_t kFreshSeconds = 300;

struct PulledMails {
  Stated<std::vector<MailData>> mails;

  static void fields(auto& self, auto&& field) { field("mails", self.mails); }
};

bool isUnread(const MailData& mail) { return mail.status == MailStatus::kUnread; }

}  // namespace

void Mailbox::load() {
  readIds_ = pets_.save().getValueForKey(kReadedMailIds);
  reports_.clear();
  paidIds_.clear();
  clearList();
}

void Mailbox::clearList() {
  mails_.clear();
  listedReports_ = 0;
}

void Mailbox::setPlunderReports(std::vector<MailData> reports) {
  reports_ = std::move(reports);
  for (MailData& report : reports_) report.status = MailStatus::kUnread;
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

const MailData* Mailbox::getMailById(int64_t id) const { return findBy(mails_, &MailData::id, id); }

int Mailbox::getMailUnreadNum() const { return static_cast<int>(std::ranges::count_if(mails_, isUnread)); }

void Mailbox::setPlunderMailsReaded() {
  for (MailData& mail : mails_) {
    if (mail.t == MailKind::kPlunderReport && isUnread(mail)) markRead(mail);
  }
}

void Mailbox::setMailsReaded(int64_t id) {
  MailData* mail = findBy(mails_, &MailData::id, id);
  if (mail && isUnread(*mail) && mail->attachment.empty()) markRead(*mail);
}

void Mailbox::markRead(MailData& mail) {
  mail.status = MailStatus::kRead;
  if (std::ranges::count(readIds_, mail.id) > 0) return;
  readIds_.push_back(mail.id);
  pets_.save().setValueForKey(kReadedMailIds, readIds_);
}

SendResult Mailbox::requestPullMails() {
  lastPullTime_ = ZyTime::GetCurrentTime();
  return callServer<PulledMails>(*this, "pullMails", {}, [this](const auto& answer) {
    const auto& [mails, readable] = answer.data.mails;
    if (answer.ok() && readable) rebuildList(mails.value_or(std::vector<MailData>{}));
    sendMsg(EVENT_RESPONSE_PULL_MAILS, {answer.code});
  });
}

SendResult Mailbox::requestRCMailAttachment(int64_t id) {
  // Read now: a pull that overtakes the reply shows the mail as taken, or drops it.
  const MailData* claimed = findServerMail(id);
  const Items items = claimed && claimed->status != MailStatus::kTaken ? claimed->items() : Items{};
  const auto collect = [this, id, items](const Answer<BalanceRecord>& answer) {
    collecting_.erase(id);
    Reward reward;
    if (answer.ok()) {
      if (MailData* mail = findServerMail(id)) mail->status = MailStatus::kTaken;
      pets_.wallet().setTotalRedDiamond(answer.data.rDiamond);
      pets_.wallet().setTotalDiamond(answer.data.diamond);
      if (paidIds_.insert(id).second) reward.items = items;
      pets_.wallet().payLocalItems(reward.items);
    }
    sendMsg(EVENT_RESPONSE_RC_MAIL_ATTACHMENT, {answer.code, reward});
  };
  const SendResult sent = callServer<BalanceRecord>(*this, "rcMailAttachment", Json::Object{{"id", id}}, collect);
  if (sent) collecting_.insert(id);
  return sent;
}

MailData* Mailbox::findServerMail(int64_t id) {
  auto serverMails = std::span(mails_).subspan(listedReports_);
  return findBy(serverMails, &MailData::id, id);
}

SendResult Mailbox::requestFeedback(const std::string& content) {
  return callServer(*this, "feedback", Json::Object{{"content", content}},
                    [](const Answer<>& answer) { sendMsg(EVENT_RESPONSE_FEEDBACK, answer); });
}

}  // namespace lumora
