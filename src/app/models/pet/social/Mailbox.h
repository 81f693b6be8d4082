// The server's mails and the reports of raids on the farm, as one list whose read marks stay on the phone.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/Reward.h"
#include "base/JsonFields.h"

namespace lumora {

struct BalanceRecord;

enum class MailKind { kPlunderReport = 0, kService = 1, kNotice = 2 };
enum class MailStatus { kUnread = 0, kRead = 1, kTaken = 2 };

/// An item in the mail's short spelling.
struct MailItem : Item {
  static void fields(auto& self, auto&& field) {
    field("i", self.id);
    field("c", asCount(self.count));
  }
};

struct MailData {
  int64_t id = 0;
  /// A mail of the server's list that names no kind, or one unknown, is a service mail: drawn as a raid report it
  /// could never be claimed, and a tap would raid nobody. The reports of a pull are raid reports whatever they say.
  MailKind t = MailKind::kService;
  /// When it was sent.
  int64_t tp = 0;
  MailStatus status = MailStatus::kUnread;
  std::string title;
  std::string content;
  std::vector<MailItem> attachment;

  // A plunder report: the raider, and the gold taken.
  int64_t pid = 0;
  std::string name;
  int level = 0;
  double gold = 0;

  Items items() const { return {attachment.begin(), attachment.end()}; }
  /// Two records of one mail, whatever their read marks. The server may give two mails one id, and a report may
  /// have the id of a mail.
  bool isSameMail(const MailData& other) const;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("t", self.t);
    field("tp", asWhole(self.tp));
    field("status", self.status);
    field("title", self.title);
    field("content", self.content);
    field("attachment", self.attachment);
    field("pid", self.pid);
    field("name", self.name);
    field("level", self.level);
    field("gold", asCount(self.gold));
  }
};

/// What the game itself adds for a claimed attachment. It is on disk from before the claim is sent until the claim is
/// settled, so that a lost reply or a kill pays it neither twice nor never.
struct MailClaim {
  int64_t id = 0;
  double gold = 0;
  double trial = 0;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("gold", asCount(self.gold));
    field("trial", self.trial);
  }
};

inline constexpr Event<Answer<>> EVENT_RESPONSE_PULL_MAILS{"responsePullMails"};
inline constexpr Event<Answer<Reward>> EVENT_RESPONSE_RC_MAIL_ATTACHMENT{"responseRCMailAttachment"};
inline constexpr Event<Answer<>> EVENT_RESPONSE_FEEDBACK{"responseFeedback"};

class Mailbox : public PetPart {
 public:
  using PetPart::PetPart;
  void load();

  /// Unread first, then newest first. When the list is stale it is fetched again, and there is nothing for now.
  std::optional<std::vector<MailData>> getMailDatas();
  /// The listed record of that mail as it is now, or null.
  const MailData* findMail(const MailData& mail) const;
  int getMailUnreadNum() const;

  void setPlunderMailsReaded();
  /// A mail with an attachment stays unread until that is taken.
  void setMailsReaded(const MailData& mail);

  SendResult requestPullMails();
  /// The server knows the mail by its id alone; the game marks and pays the mail that is named here.
  SendResult requestRCMailAttachment(const MailData& mail);
  /// Whether a claim of a mail of that id is on its way.
  bool isCollecting(int64_t id) const { return collecting_.contains(id); }
  /// The claims whose fate is not known yet.
  const std::vector<MailClaim>& getPendingClaims() const { return claims_; }
  SendResult requestFeedback(const std::string& content);

  /// A pull of the player's data empties the list, and its reply brings the reports.
  void clearList();
  void setPlunderReports(std::vector<MailData> reports);

 private:
  /// Without `serverMails`, those in the list stay.
  void rebuildList(std::optional<std::vector<MailData>> serverMails);
  void setMailStatus();
  void markRead(MailData& mail);
  /// A report has nothing to take.
  MailData* findServerMail(const MailData& mail);

  /// `sentBefore`: a claim of that id was sent earlier and never answered.
  void answerClaim(const MailData& mail, const Items& items, bool sentBefore, const Answer<BalanceRecord>& answer);
  /// Pays what the claim of that id adds, in the same save that forgets the claim. False without one.
  bool settleClaim(int64_t id);
  void dropClaim(int64_t id);
  /// Claims whose reply never came, by what the pull of that number says of their mails.
  void settleFromList(const std::vector<MailData>& serverMails, int64_t pull);
  /// A mail that the list shows taken after its claim's reply was lost shows what it paid, once, as its answer would.
  void showFoundTaken(const MailData& listed);
  void saveClaims();

  /// The reports, then the server's mails.
  std::vector<MailData> mails_;
  /// How many of `mails_` are reports.
  size_t listedReports_ = 0;
  std::vector<MailData> reports_;
  std::vector<int64_t> readIds_;
  std::set<int64_t> collecting_;
  /// Mirrors the saved claims, which the tamper guard may keep from being written.
  std::vector<MailClaim> claims_;
  /// Numbers the pulls of this run.
  int64_t pullsSent_ = 0;
  /// For a claim whose reply was lost, the last pull sent before it was: that pull's list may have been made before
  /// the server took the mail, so it cannot tell that the mail is still there.
  std::map<int64_t, int64_t> lostAfterPull_;
  /// Two claims of one attachment may both be answered with success.
  std::set<int64_t> paidIds_;
  std::optional<int64_t> lastPullTime_;
};

}  // namespace lumora
