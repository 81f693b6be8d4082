// The game server's socket on a loopback port: heartbeats, the authorisation, the user and shop requests, and pushes
// on demand, in the same frames and schemas as the client's.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Json.h"
#include "base/TcpSocket.h"
#include "base/schema/Frame.h"
#include "base/schema/Peer.h"

namespace lumora {
class Clock;
}

namespace lumora::devserver {

/// A message that a client sent, as it arrived.
struct SocketCall {
  std::string name;
  std::optional<int64_t> session;
  Json record;
};

/// Every operation may be called from any thread. poll() does the work; start() runs it on a thread of its own.
class SocketServer {
 public:
  static constexpr double kHeartbeatInterval = 5;

  struct Schemas {
    std::string clientToServer;
    std::string serverToClient;
  };

  /// Listens on 127.0.0.1 only; port 0 takes a free one. Throws when the port cannot be had or a schema text does not
  /// parse. The clock must outlive the server.
  SocketServer(const Clock& clock, const Schemas& schemas, int port = 0);
  ~SocketServer();

  int port() const { return port_; }
  /// Polls every few milliseconds of real time until destruction.
  void start();

  /// Accepts, reads and answers what has come, and sends the heartbeats that are due. Never waits.
  void poll();

  /// Sends the push to every connection. False when the schema has no such push or the record does not fit it.
  bool push(std::string_view name, const Json& record = {});
  /// Holds the heartbeats back, as a server that hangs would.
  void pauseHeartbeats(bool paused) { heartbeatsPaused_ = paused; }
  /// Drops every connection, as a server that goes away would.
  void dropAll();
  size_t connectionCount() const;
  /// The messages received since the last time asked, keepalives included.
  std::vector<SocketCall> takeCalls();

  /// Answers one request: the response record, or nothing for the stand-in's default reply.
  using Handler = std::function<Json(const SocketCall& call)>;
  /// Replaces the built-in answer to `name`.
  void setHandler(std::string name, Handler handler);

 private:
  struct Connection;

  void accept();
  /// False when the connection has to go.
  bool serve(Connection& connection);
  bool answer(Connection& connection, const schema::Incoming& incoming);
  void sendTo(Connection& connection, std::string_view message);
  std::string heartbeat();
  Json reply(const SocketCall& call) const;

  const Clock& clock_;
  std::shared_ptr<const schema::Schema> clientToServer_;
  std::shared_ptr<const schema::Schema> serverToClient_;
  /// Packs the server's own messages, which expect no answer.
  std::unique_ptr<schema::Peer> pusher_;
  TcpSocket listening_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<SocketCall> calls_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> heartbeatsPaused_ = false;
  std::thread thread_;
};

}  // namespace lumora::devserver
