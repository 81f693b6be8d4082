/*
 * Keeps three queues of notices and joins waiting ones into a single rich text. A repeating timer
 * asks the server for more only when all three queues are empty, and the reply fills the system
 * and cash-out queues before it is announced. getMessage drains those two but leaves the client
 * queue alone, so client entries hold back the periodic fetch until their own timer has removed
 * them.
 */
#include "app/models/marquee/MarqueeManager.h"

#include <fmt/format.h>

#include "app/configs/TableReader.h"
#include "app/models/Managers.h"
#include "app/utils/MsgManager.h"
#include "app/utils/TextHelpers.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr double kFetchSeconds = 300;
constexpr double kClientMessageSeconds = 60;
constexpr size_t kNoticesAtOnce = 3;
/// Five ideographic spaces.
constexpr std::string_view kNoticeGap = "\u3000\u3000\u3000\u3000\u3000";

/// The server sends one text or a list of them.
std::vector<std::string> textsOf(const Json& field) {
  if (auto text = field.string()) return {std::move(*text)};
  return fromJsonOr<std::vector<std::string>>(field);
}

/// The rich text has no escapes, and the name is another player's to choose.
std::string withoutMarkup(std::string_view text) { return replaceAll(replaceAll(text, "<", "＜"), ">", "＞"); }

std::optional<std::string> cashoutNotice(std::string_view entry) {
  // Mark-up is replaced before splitting, so that it covers all the fields. "A|12|5" gives name A,
  // level 12 and 5 yuan; a fourth field would be ignored, and an entry with fewer than three is
  // dropped.
  const auto fields = split(withoutMarkup(entry), "|");
  if (fields.size() < 3) return std::nullopt;
  return fmt::format("恭喜<div1 fontcolor=#00ff00>{}</div1>升级到{}级，兑换了<div1 fontcolor=#ff245d>{}元</div1>红包",
                     fields[0], fields[1], fields[2]);
}

}  // namespace

MarqueeManager& Managers::getMarqueeManager() { return getManager<MarqueeManager>(); }

void MarqueeManager::init() {
  ManagerBase::init();
  runtime().scheduler.every(*this, kFetchSeconds, [this] { tick(); });
}

void MarqueeManager::tick() {
  if (getMessageCount() == 0) requestMarqueeInfo();
}

bool MarqueeManager::requestMarqueeInfo() {
  if (fetch_.inFlight()) return false;
  fetch_.send<Json>("getPublicMsgList", {}, [this](const Answer<Json>& answer) {
    // The queues are filled first, so that a listener to the closing event can already take the
    // notices. That event goes out on failure as well, with the failing code.
    if (answer.ok() && answer.data.contains("sys")) addSysInfo(textsOf(answer.data["sys"]));
    if (answer.ok() && answer.data.contains("cashout")) addInfo(textsOf(answer.data["cashout"]));
    sendMsg(EVENT_RESPONSE_MARQUEE_INFO, {answer.code});
  });
  // False here means that the send has left nothing in flight.
  return fetch_.inFlight();
}

std::optional<std::string> MarqueeManager::getMessage() {
  std::vector<std::string> taken;
  // The limit is shared and the list's order sets the priority: with two system notices and four
  // cash-outs, one call takes both system ones and one cash-out, leaving three.
  for (Notices* notices : {&system_, &cashouts_}) {
    for (; !notices->empty() && taken.size() < kNoticesAtOnce; notices->pop_front()) {
      // A notice that leaves an element open must not colour, or swallow, the ones joined after it.
      taken.push_back(sealedRichText(notices->front()));
    }
  }
  // This can happen while getMessageCount is above zero, when only client entries wait.
  if (taken.empty()) return std::nullopt;
  return join(taken, kNoticeGap);
}

void MarqueeManager::addInfo(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    if (auto notice = cashoutNotice(entry)) cashouts_.push_back(std::move(*notice));
  }
  // Listeners get the raw entries, including those that were too short to be queued and with their
  // mark-up unreplaced.
  sendMsg(EVENT_ON_SET_MARQUEE_INFO, {entries});
}

void MarqueeManager::updateMarqueeInfo(const std::vector<std::string>& entries) {
  addInfo(entries);
  sendMsg(EVENT_RESPONSE_MARQUEE_INFO, {NetCode::OK});
}

void MarqueeManager::addSysInfo(const std::vector<std::string>& texts) {
  system_.insert(system_.end(), texts.begin(), texts.end());
  sendMsg(EVENT_ON_SET_MARQUEE_INFO, {texts});
}

void MarqueeManager::addClientInfo(const std::vector<std::string>& texts) {
  client_.insert(client_.end(), texts.begin(), texts.end());
  // A running timer is not restarted, so a text added between two ticks joins the current cycle
  // and may expire in under a minute if the queue was empty.
  if (!expiryTimer_.pending()) {
    expiryTimer_ = runtime().scheduler.every(*this, kClientMessageSeconds, [this] { expireClientMessage(); });
  }
  sendMsg(EVENT_ON_SET_MARQUEE_INFO, {texts});
}

void MarqueeManager::expireClientMessage() {
  // The timer stops one tick after the last entry has gone: three texts added together leave on
  // three ticks, and the fourth cancels it.
  if (client_.empty()) return expiryTimer_.cancel();
  client_.pop_front();
}

const MarqueeManager::ClientRows& MarqueeManager::getMarqueeRealConfigDict() {
  // Rows given earlier through setMarqueeRealConfigDict count as loaded, and the table is then not
  // read.
  if (!clientRows_) {
    const auto& table = gTables->table<ClientMarqueeRow>("MarqueeRealConfig");
    clientRows_.emplace();
    for (const ClientMarqueeRow& row : table) clientRows_->emplace(row.id, row);
  }
  return *clientRows_;
}

const ClientMarqueeRow* MarqueeManager::getClientMarqueeInfoById(int id) {
  const ClientRows& rows = getMarqueeRealConfigDict();
  // The pointer leads into the stored map, so it must not be kept across a call of
  // setMarqueeRealConfigDict.
  return rows.contains(id) ? &rows.at(id) : nullptr;
}

}  // namespace lumora
