#include "base/schema/Peer.h"

#include <array>

#include <fmt/format.h>

#include "base/schema/Packed.h"

namespace lumora::schema {
namespace {

constexpr uint32_t kTypeTag = 0;
constexpr uint32_t kSessionTag = 1;

const Type& headerOf(const Schema& schema) {
  const Type* header = schema.type(kHeaderType);
  if (!header) throw MessageError(fmt::format("the schema has no header type {}", kHeaderType));
  return *header;
}

void packBody(const Type* type, const Json& record, std::string_view name, std::string& out) {
  if (!type) return;
  std::string error;
  if (!pack(*type, record.isNull() ? Json(Json::Object{}) : record, out, &error))
    throw MessageError(fmt::format("{}: {}", name, error));
}

Json readBody(const Type* type, std::string_view rest, std::string_view name) {
  if (!type) {
    if (!rest.empty()) throw MessageError(fmt::format("{} carries {} bytes but has no record", name, rest.size()));
    return Json{};
  }
  std::string error;
  auto record = unpackWhole(*type, rest, &error);
  if (!record) throw MessageError(fmt::format("{}: {}", name, error));
  return std::move(*record);
}

}  // namespace

Peer::Peer(std::shared_ptr<const Schema> sends, std::shared_ptr<const Schema> reads)
    : sends_(std::move(sends)), reads_(std::move(reads)) {
  sendHeader_ = &headerOf(*sends_);
  readHeader_ = &headerOf(*reads_);
}

std::string Peer::request(std::string_view name, const Json& record, std::optional<int64_t> session) {
  const Message* message = sends_->message(name);
  if (!message) throw MessageError(fmt::format("no message {} to send", name));
  std::string out;
  const std::array<IntegerField, 2> header{{{kTypeTag, message->tag}, {kSessionTag, session}}};
  packIntegers(header, out);
  packBody(message->request, record, name, out);
  if (session) expected_[*session] = message;
  return out;
}

std::string Peer::respond(std::string_view name, int64_t session, const Json& record) const {
  const Message* message = reads_->message(name);
  if (!message) throw MessageError(fmt::format("no message {} to answer", name));
  std::string out;
  const std::array<IntegerField, 1> header{{{kSessionTag, session}}};
  packIntegers(header, out);
  packBody(message->response, record, name, out);
  return out;
}

Incoming Peer::read(std::string_view bytes) {
  std::array<IntegerField, 2> header{{{kTypeTag, std::nullopt}, {kSessionTag, std::nullopt}}};
  std::string error;
  if (!unpackIntegers(*readHeader_, bytes, header, &error)) throw MessageError("bad header: " + error);
  Incoming incoming;
  incoming.session = header[1].value;

  if (const auto type = header[0].value) {
    const Message* message =
        *type >= 0 && *type <= kMaxTag ? reads_->messageWithTag(static_cast<uint32_t>(*type)) : nullptr;
    if (!message) throw MessageError(fmt::format("no message with the tag {}", *type));
    incoming.name = message->name;
    incoming.record = readBody(message->request, bytes, message->name);
    return incoming;
  }

  incoming.isResponse = true;
  const auto expected = incoming.session ? expected_.find(*incoming.session) : expected_.end();
  if (expected == expected_.end())
    throw MessageError(
        fmt::format("a response to the session {}, which is not expected", incoming.session.value_or(0)));
  const Message* message = expected->second;
  incoming.name = message->name;
  incoming.record = readBody(message->response, bytes, message->name);
  expected_.erase(expected);
  return incoming;
}

}  // namespace lumora::schema
