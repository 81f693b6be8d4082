// One side of the game server's connection: packs its own messages and reads the other side's, each message being
// the header record `package` {type 0, session 1} followed by the body record.
//
// The client speaks the client-to-server schema and reads the server-to-client one; the server the other way round.
// A request sent with a session is remembered, so that its response, which carries no type, can be read at all.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/schema/Schema.h"

namespace lumora::schema {

inline constexpr std::string_view kHeaderType = "package";

/// A message that cannot be packed or read.
class MessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One message of the other side, read.
struct Incoming {
  /// A response names no message of its own: its session says which request it answers.
  bool isResponse = false;
  /// The message's name; for a response, that of the request it answers.
  std::string name;
  std::optional<int64_t> session;
  /// The body; null when the message has no such record.
  Json record;
};

class Peer {
 public:
  /// Both schemas must define the header type.
  Peer(std::shared_ptr<const Schema> sends, std::shared_ptr<const Schema> reads);

  const Schema& sends() const { return *sends_; }
  const Schema& reads() const { return *reads_; }

  /// The header {type, session} and the message's request record. Throws MessageError on a name that the sending
  /// schema lacks or a record that does not fit. With a session the response is expected from now on.
  std::string request(std::string_view name, const Json& record, std::optional<int64_t> session);
  /// The answer to a request of the other side: the header {session} and the response record of that message of the
  /// reading schema.
  std::string respond(std::string_view name, int64_t session, const Json& record) const;
  /// Throws MessageError on bytes that are no message, a type that the reading schema lacks or a response to a
  /// session that is not expected. A response ends the expectation of its session.
  Incoming read(std::string_view message);

  /// Forgets every expected response.
  void forgetSessions() { expected_.clear(); }
  size_t expectedCount() const { return expected_.size(); }

 private:
  std::shared_ptr<const Schema> sends_;
  std::shared_ptr<const Schema> reads_;
  const Type* sendHeader_ = nullptr;
  const Type* readHeader_ = nullptr;
  /// Session to the request whose response it waits for.
  std::map<int64_t, const Message*> expected_;
};

}  // namespace lumora::schema
