// Feeds the input to both ends of a game-server connection as a stream cut into pieces: the first byte of every
// piece says how long the piece is. The frames that come out are read as the client reads the server's messages and
// as the server reads the client's.
#include <memory>

#include "app/network/socket/proto/Proto.h"
#include "base/schema/Frame.h"
#include "base/schema/Peer.h"
#include "fuzz/Fuzzer.h"

namespace lumora {
namespace {

struct Ends {
  std::shared_ptr<const schema::Schema> clientToServer = schema::Schema::load(protoTexts().socket_c2s);
  std::shared_ptr<const schema::Schema> serverToClient = schema::Schema::load(protoTexts().socket_s2c);
};

void readAll(frame::Reader& reader, schema::Peer& peer) {
  while (const auto message = reader.next()) {
    require(message->size() <= frame::kMaxMessage, "a message longer than a frame can announce");
    try {
      const schema::Incoming incoming = peer.read(*message);
      if (!incoming.record.isNull()) requireWritable(incoming.record);
    } catch (const schema::MessageError&) {
      // Refused whole: what the connection drops.
    }
  }
  // A frame that has not come whole holds at most its own length and head.
  require(reader.pending() < frame::kHeaderBytes + frame::kMaxMessage + 256, "the buffer grows past one frame");
}

}  // namespace

void fuzz(std::string_view input) {
  static const Ends ends;
  schema::Peer client(ends.clientToServer, ends.serverToClient);
  schema::Peer server(ends.serverToClient, ends.clientToServer);
  // The client expects a response to a few sessions, as after sending requests.
  for (int64_t session = 1; session <= 3; ++session) client.request("keepalive", {}, session);
  frame::Reader toClient;
  frame::Reader toServer;
  while (!input.empty()) {
    const size_t length = std::min<size_t>(static_cast<unsigned char>(input[0]), input.size() - 1);
    const std::string_view piece = input.substr(1, length);
    input.remove_prefix(1 + length);
    toClient.append(piece);
    toServer.append(piece);
    readAll(toClient, client);
    readAll(toServer, server);
  }
}

}  // namespace lumora
