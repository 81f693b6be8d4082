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

  // Gold and trial coins are the client's to add. A count set by hand may be anything.
  for (const auto& [item, count] : mail->attachment) {
    const auto whole = wholeOf<int64_t>(count, Bound::kCount);
    if (item == ItemId::kDiamond) account.diamond = addSaturating(account.diamond, whole);
    if (item == ItemId::kRedDiamond) account.redDiamond = addSaturating(account.redDiamond, whole);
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
