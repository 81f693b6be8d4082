#include "base/schema/Host.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "base/schema/Packed.h"

namespace lumora::schema {
namespace {

constexpr std::string_view kTypeField = "type";
constexpr std::string_view kSessionField = "session";

/// The tags of the header's two fields, which must be integers.
std::pair<uint32_t, uint32_t> headerTags(const Schema& schema, std::string_view headerType) {
  const Type* header = schema.type(headerType);
  if (!header) throw std::invalid_argument(fmt::format("the schema has no header type `{}`", headerType));
  const Field* type = header->field(kTypeField);
  const Field* session = header->field(kSessionField);
  for (const Field* field : {type, session}) {
    if (!field || field->kind != Kind::Integer || field->array) {
      throw std::invalid_argument(fmt::format("the header `{}` needs the integers `type` and `session`", headerType));
    }
  }
  return {type->tag, session->tag};
}

void packHeader(uint32_t typeTag, std::optional<int64_t> type, uint32_t sessionTag, std::optional<int64_t> session,
                std::string& out) {
  std::array<IntegerField, 2> fields{{{typeTag, type}, {sessionTag, session}}};
  if (fields[0].tag > fields[1].tag) std::swap(fields[0], fields[1]);
  packIntegers(fields, out);
}

bool fault(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

Host::Host(std::shared_ptr<const Schema> schema, std::string_view headerType) : schema_(std::move(schema)) {
  std::tie(typeTag_, sessionTag_) = headerTags(*schema_, headerType);
  header_ = schema_->type(headerType);
}

std::optional<Incoming> Host::decode(std::string_view message, std::string* error) {
  std::array<IntegerField, 2> fields{{{typeTag_, {}}, {sessionTag_, {}}}};
  if (!unpackIntegers(*header_, message, fields, error)) return std::nullopt;
  const auto& [type, session] = fields;

  Incoming incoming;
  incoming.session = session.value;
  if (type.value) {
    const auto tag = *type.value;
    incoming.message = tag >= 0 && tag <= kMaxTag ? schema_->messageWithTag(static_cast<uint32_t>(tag)) : nullptr;
    if (!incoming.message) {
      fault(error, fmt::format("no message has the number {}", tag));
      return std::nullopt;
    }
  } else {
    incoming.kind = Incoming::Kind::Response;
    const auto found = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const auto& entry) { return session.value && entry.first == *session.value; });
    if (found == pending_.end()) {
      fault(error, session.value ? fmt::format("no request waits for session {}", *session.value)
                                 : std::string("a message with neither number nor session"));
      return std::nullopt;
    }
    incoming.message = found->second;
  }

  const Type* body = incoming.kind == Incoming::Kind::Message ? incoming.message->request : incoming.message->response;
  if (body) {
    auto record = unpackWhole(*body, message, error);
    if (!record) return std::nullopt;
    incoming.record = std::move(*record);
  } else if (!message.empty()) {
    fault(error, fmt::format("`{}` has no body, yet bytes follow its header", incoming.message->name));
    return std::nullopt;
  }

  if (incoming.kind == Incoming::Kind::Response) {
    // Answered once: a second answer for the session finds nobody waiting.
    std::erase_if(pending_, [&](const auto& entry) { return entry.first == *incoming.session; });
  }
  return incoming;
}

bool Host::packReply(const Incoming& incoming, const Json& record, std::string& out, std::string* error) const {
  if (incoming.kind != Incoming::Kind::Message || !incoming.session) {
    return fault(error, "only a message that carried a session can be answered");
  }
  packHeader(typeTag_, std::nullopt, sessionTag_, incoming.session, out);
  if (const Type* response = incoming.message->response) return pack(*response, record, out, error);
  return true;
}

void Host::expect(int64_t session, const Message& message) {
  for (auto& entry : pending_) {
    if (entry.first == session) {
      entry.second = &message;
      return;
    }
  }
  pending_.emplace_back(session, &message);
}

bool Host::expects(int64_t session) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const auto& entry) { return entry.first == session; });
}

Sender::Sender(std::shared_ptr<Host> answers, std::shared_ptr<const Schema> schema)
    : answers_(std::move(answers)), schema_(std::move(schema)) {
  std::tie(typeTag_, sessionTag_) = headerTags(*schema_, answers_->header().name);
}

Sender::Sender(std::shared_ptr<const Schema> schema, std::string_view headerType) : schema_(std::move(schema)) {
  std::tie(typeTag_, sessionTag_) = headerTags(*schema_, headerType);
}

bool Sender::pack(std::string_view name, const Json& record, std::optional<int64_t> session, std::string& out,
                  std::string* error) {
  const Message* message = schema_->message(name);
  if (!message) return fault(error, fmt::format("no message is named `{}`", name));
  packHeader(typeTag_, message->tag, sessionTag_, session, out);
  if (message->request && !schema::pack(*message->request, record, out, error)) return false;
  if (session && answers_) answers_->expect(*session, *message);
  return true;
}

}  // namespace lumora::schema
