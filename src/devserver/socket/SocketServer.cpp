/*
 * Runs a small game server by polling. Each poll accepts newcomers, sends due heartbeats, then
 * reads every connection: bytes are gathered into frames, decoded by the connection's peer, logged
 * in calls_ and answered by a handler or by standInReply. Answers wait in the connection's
 * outgoing buffer until the socket takes them. One mutex guards connections, calls and handlers;
 * the private methods expect it to be held. Handlers run under it too, so they must not call poll,
 * push, takeCalls or another method that locks.
 */
#include "devserver/socket/SocketServer.h"

#include <chrono>
#include <utility>

#include "base/Clock.h"
#include "devserver/socket/SocketReplies.h"

namespace lumora::devserver {
namespace {

constexpr auto kPollPause = std::chrono::milliseconds(5);
constexpr std::string_view kHeartbeat = "heartbeat";
/// Accepted in one poll at most, so that a flood of connects cannot hold the others up.
constexpr int kAcceptsPerPoll = 64;
/// A client that stops reading is dropped before its backlog fills the memory.
constexpr size_t kMaxOutgoing = size_t{1} << 20;
/// Calls that nobody takes are kept up to this many.
constexpr size_t kMaxCalls = 10'000;

}  // namespace

// The state of one client. outgoing holds framed bytes that the socket has not taken yet.
struct SocketServer::Connection {
  TcpSocket socket;
  schema::Peer peer;
  frame::Reader frames;
  std::string outgoing;
  double nextHeartbeat = 0;
};

// Members are set up in the order of their declaration, so listening_ has to stay declared before
// port_, which asks it for the real port when 0 was given.
SocketServer::SocketServer(const Clock& clock, const Schemas& schemas, int port)
    : clock_(clock),
      clientToServer_(schema::Schema::load(schemas.clientToServer)),
      serverToClient_(schema::Schema::load(schemas.serverToClient)),
      listening_(TcpSocket::listenOnLoopback(port)),
      port_(listening_.localPort()) {
  // Throws when a schema lacks the header: better now than at the first connect.
  pusher_ = std::make_unique<schema::Peer>(serverToClient_, clientToServer_);
}

SocketServer::~SocketServer() {
  stopping_ = true;
  // The thread uses the members, so it has to end before they are destroyed.
  if (thread_.joinable()) thread_.join();
}

void SocketServer::start() {
  // A second start must not assign to a running thread, which would terminate the program.
  if (thread_.joinable()) return;
  thread_ = std::thread([this] {
    while (!stopping_) {
      poll();
      // Sleeps without the lock, so that other threads get their turn.
      std::this_thread::sleep_for(kPollPause);
    }
  });
}

void SocketServer::poll() {
  const std::lock_guard lock(mutex_);
  accept();
  const double now = clock_.now();
  // The predicate does the work of the poll and erases the connections that serve() gives up.
  std::erase_if(connections_, [&](const std::unique_ptr<Connection>& connection) {
    if (now >= connection->nextHeartbeat && !heartbeatsPaused_) {
      sendTo(*connection, heartbeat());
      // Counted from now, not from the missed time, so a pause leaves no backlog: due at 10 and
      // resumed at 23, one goes out at 23 and the next at 28.
      connection->nextHeartbeat = now + kHeartbeatInterval;
    }
    return !serve(*connection);
  });
}

void SocketServer::accept() {
  for (int i = 0; i < kAcceptsPerPoll; ++i) {
    auto socket = listening_.accept();
    if (!socket) return;
    auto connection = std::make_unique<Connection>(
        Connection{std::move(*socket), schema::Peer(serverToClient_, clientToServer_), {}, {}, 0});
    // The first heartbeat goes out at once, and then every five seconds.
    connection->nextHeartbeat = clock_.now();
    connections_.push_back(std::move(connection));
  }
}

bool SocketServer::serve(Connection& connection) {
  TcpSocket::Read read = connection.socket.read();
  // A message may arrive in pieces; the reader keeps the rest for a later poll.
  connection.frames.append(read.bytes);
  while (auto message = connection.frames.next()) {
    schema::Incoming incoming;
    try {
      incoming = connection.peer.read(*message);
    } catch (const schema::MessageError&) {
      // A client that sends what is no message is dropped; the others go on.
      return false;
    }
    // The server's own messages expect no answer, so a response ends the connection.
    if (incoming.isResponse || !answer(connection, incoming)) return false;
  }
  // An empty message only retries the backlog.
  if (!connection.outgoing.empty()) sendTo(connection, {});
  // What arrived together with the close has been handled by now.
  return !read.closed && connection.outgoing.size() <= kMaxOutgoing;
}

bool SocketServer::answer(Connection& connection, const schema::Incoming& incoming) {
  SocketCall call{incoming.name, incoming.session, incoming.record};
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin());
  // Logged before the answer, so calls without a session and calls that fail are seen too.
  calls_.push_back(call);
  if (!call.session) return true;
  const auto handler = handlers_.find(call.name);
  // A handler's record goes out as it is; the built-in reply is used only for names without one.
  const Json record = handler != handlers_.end() ? handler->second(call) : reply(call);
  try {
    sendTo(connection, connection.peer.respond(call.name, *call.session, record));
  } catch (const schema::MessageError&) {
    return false;
  }
  return true;
}

Json SocketServer::reply(const SocketCall& call) const { return standInReply(call.name, call.record); }

std::string SocketServer::heartbeat() { return pusher_->request(kHeartbeat, {}, std::nullopt); }

void SocketServer::sendTo(Connection& connection, std::string_view message) {
  if (!message.empty()) {
    const auto framed = frame::pack(message);
    if (!framed) return;
    connection.outgoing += *framed;
  }
  if (connection.outgoing.empty()) return;
  if (const auto taken = connection.socket.send(connection.outgoing)) {
    // The socket may take a part: of 100 bytes with 60 taken, 40 stay for the next try.
    connection.outgoing.erase(0, *taken);
  } else {
    connection.outgoing.clear();
  }
}

bool SocketServer::push(std::string_view name, const Json& record) {
  const std::lock_guard lock(mutex_);
  std::string message;
  try {
    message = pusher_->request(name, record, std::nullopt);
  } catch (const schema::MessageError&) {
    return false;
  }
  // Checked here because sendTo() drops a message that cannot be framed without reporting it.
  if (message.size() > frame::kMaxMessage) return false;
  for (const auto& connection : connections_) sendTo(*connection, message);
  // Also true when nobody is connected.
  return true;
}

void SocketServer::dropAll() {
  const std::lock_guard lock(mutex_);
  connections_.clear();
}

size_t SocketServer::connectionCount() const {
  const std::lock_guard lock(mutex_);
  return connections_.size();
}

std::vector<SocketCall> SocketServer::takeCalls() {
  const std::lock_guard lock(mutex_);
  // Leaves an empty list behind, so each call is handed out once.
  return std::exchange(calls_, {});
}

void SocketServer::setHandler(std::string name, Handler handler) {
  const std::lock_guard lock(mutex_);
  handlers_[std::move(name)] = std::move(handler);
}

}  // namespace lumora::devserver
