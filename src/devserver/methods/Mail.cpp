// Mails, feedback and the marquee.
#include "base/JsonFields.h"
#include "devserver/Seed.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

Reply pullMails(Call& call) { return Json::Object{{"mails", toJson(call.account.mails)}}; }

Reply claimAttachment(Call& call) {
  Account& account = call.account;
  const auto mail = std::ranges::find(account.mails, call.params.integer("id"), &Mail::id);
  if (mail == account.mails.end()) throw BadRequest("id");
  if (std::exchange(mail->status, Mail::Status::kClaimed) == Mail::Status::kClaimed) return Code::kAlreadyClaimed;

  // Gold and trial coins are the client's to add.
  for (const auto& [item, count] : mail->attachment) {
    if (item == ItemId::kDiamond) account.diamond += static_cast<int64_t>(count);
    if (item == ItemId::kRedDiamond) account.redDiamond += static_cast<int64_t>(count);
  }
  return call.balances();
}

/// There is nobody to read it.
Reply feedback(Call& call) {
  call.params.text("content");
  return Code::kOk;
}

Reply marquee(Call&) { return marqueeLines(); }

}  // namespace

Methods mailMethods() {
  return {{"pullMails", pullMails},
          {"rcMailAttachment", claimAttachment},
          {"feedback", feedback},
          {"getPublicMsgList", marquee}};
}

}  // namespace lumora::devserver
