// The server's mails and the reports of raids on the farm, as one list whose read marks stay on the phone.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/Reward.h"

namespace lumora {

enum class MailKind { kPlunderReport = 0, kService = 1, kNotice = 2 };
enum class MailStatus { kUnread = 0, kRead = 1, kTaken = 2 };

/// An item in the mail's short spelling.
struct MailItem : Item {
  static void fields(auto& self, auto&& field) {
    field("i", self.id);
    field("c", self.count);
  }
};

struct MailData {
  int64_t id = 0;
  MailKind t = MailKind::kPlunderReport;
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

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("t", self.t);
    field("tp", self.tp);
    field("status", self.status);
    field("title", self.title);
    field("content", self.content);
    field("attachment", self.attachment);
    field("pid", self.pid);
    field("name", self.name);
    field("level", self.level);
    field("gold", self.gold);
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
  /// The mail as it is now, or null.
  const MailData* getMailById(int64_t id) const;
  int getMailUnreadNum() const;

  void setPlunderMailsReaded();
  /// A mail with an attachment stays unread until that is taken.
  void setMailsReaded(int64_t id);

  SendResult requestPullMails();
  SendResult requestRCMailAttachment(int64_t id);
  /// Whether such a request is on its way.
  bool isCollecting(int64_t id) const { return collecting_.contains(id); }
  SendResult requestFeedback(const std::string& content);

  /// A pull of the player's data empties the list, and its reply brings the reports.
  void clearList();
  void setPlunderReports(std::vector<MailData> reports);

 private:
  /// Without `serverMails`, those in the list stay.
  void rebuildList(std::optional<std::vector<MailData>> serverMails);
  void setMailStatus();
  void markRead(MailData& mail);
  /// A report may have the same id, but has nothing to take.
  MailData* findServerMail(int64_t id);

  /// The reports, then the server's mails.
  std::vector<MailData> mails_;
  /// How many of `mails_` are reports.
  size_t listedReports_ = 0;
  std::vector<MailData> reports_;
  std::vector<int64_t> readIds_;
  std::set<int64_t> collecting_;
  /// Two claims of one attachment may both be answered with success.
  std::set<int64_t> paidIds_;
  std::optional<int64_t> lastPullTime_;
};

}  // namespace lumora
