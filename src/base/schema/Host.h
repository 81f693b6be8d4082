// Messages of a schema pair: a header record, then the body that the message's number and the session choose.
//
// One side of a connection has a Host for what it receives and a Sender for what it sends. The header type (the
// texts call it `package`) has the integer fields `type`, the message's number in the sender's schema, and
// `session`. A header with a `type` is a message of the receiving schema; one without it is the answer to the
// request that the session names, which the host learns of when the sender packs that request.
//
//     auto host = std::make_shared<Host>(Schema::load(serverText), "package");
//     Sender requests(host, Schema::load(clientText));
//     requests.pack("shop_buy", Json::Object{{"uid", 7}}, 1, out);   // the host now expects session 1's answer
//     auto incoming = host->decode(frameBody);                          // a push, or the answer to session 1
//
// A server reads the client's schema with its Host, answers with packReply() and pushes with a Sender of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/schema/Schema.h"

namespace lumora::schema {

/// One decoded message.
struct Incoming {
  enum class Kind : uint8_t { Message, Response };

  Kind kind = Kind::Message;
  /// The message received, or the request that this response answers.
  const Message* message = nullptr;
  /// A message carries one when its sender wants an answer; a response always does.
  std::optional<int64_t> session;
  /// The body; null when the schema gives the message none.
  Json record;
};

class Host {
 public:
  /// Throws std::invalid_argument when the schema lacks the header type or its two integer fields.
  Host(std::shared_ptr<const Schema> schema, std::string_view headerType);

  /// Nothing for bytes that are no message of this schema, a number it lacks or a session it does not expect;
  /// `error` then says which.
  std::optional<Incoming> decode(std::string_view message, std::string* error = nullptr);

  /// Appends the answer to a message that carried a session: the header with that session and the message's response.
  bool packReply(const Incoming& incoming, const Json& record, std::string& out, std::string* error = nullptr) const;

  /// Makes `session`'s answer readable as the response of `message`. Senders call this.
  void expect(int64_t session, const Message& message);
  /// Forgets every expected answer, as when the connection closes.
  void forgetSessions() { pending_.clear(); }
  bool expects(int64_t session) const;

  const Schema& schema() const { return *schema_; }
  const Type& header() const { return *header_; }

 private:
  std::shared_ptr<const Schema> schema_;
  const Type* header_ = nullptr;
  uint32_t typeTag_ = 0;
  uint32_t sessionTag_ = 0;
  /// Few at a time: a flat list reuses its room instead of allocating a node per request.
  std::vector<std::pair<int64_t, const Message*>> pending_;
};

class Sender {
 public:
  /// A sender whose requests' answers `answers` reads. Its header type is the host's, by name, in `schema`.
  Sender(std::shared_ptr<Host> answers, std::shared_ptr<const Schema> schema);
  /// A sender whose messages are not answered, such as a server's pushes.
  Sender(std::shared_ptr<const Schema> schema, std::string_view headerType);

  /// Appends the header {type, session} and the request record of the message `name`. With a session, the host expects
  /// its answer. False for a name that the schema lacks or a record that does not fit; `out` then holds a part that
  /// the caller must drop. A message without a request takes no record (pass null).
  bool pack(std::string_view name, const Json& record, std::optional<int64_t> session, std::string& out,
            std::string* error = nullptr);

  const Schema& schema() const { return *schema_; }

 private:
  std::shared_ptr<Host> answers_;
  std::shared_ptr<const Schema> schema_;
  uint32_t typeTag_ = 0;
  uint32_t sessionTag_ = 0;
};

}  // namespace lumora::schema
