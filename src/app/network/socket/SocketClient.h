// The client of the game server's long-lived connection: framing, sessions, pushes, keepalive and heartbeat watch.
//
// Nothing in the game opens the connection, so every send answers "网络未连接无法请求". Whoever does connect
// authorises in its connected callback and starts the keepalive there:
//
//     gSocketClient->connect(host, port, [] {
//       gSocketClient->sendGameServer(std::make_shared<RequestConnectEntry>(Json::Object{{"uid", uid}}, onEntry));
//       gSocketClient->startSendHeadbeat();
//     });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/network/RequestBase.h"
#include "app/network/socket/SocketEvents.h"
#include "app/network/socket/proto/ProtoModules.h"
#include "base/Event.h"
#include "base/Scheduler.h"
#include "base/Service.h"
#include "base/schema/Frame.h"
#include "base/schema/Peer.h"
#include "common/Envelope.h"
#include "engine/net/SocketTCP.h"

namespace lumora {

/// The schema texts of the two directions.
struct SocketSchemas {
  std::string socket_c2s;
  std::string socket_s2c;
};

class SocketClient : public Service<SocketClient> {
 public:
  static constexpr double kTick = 1;
  static constexpr double kReconnectDelay = 6;
  static constexpr double kConnectTimeout = 4;
  static constexpr double kConnectGuard = 1;
  static constexpr double kKeepaliveInterval = 5;
  static constexpr double kHeartbeatWindow = 12;
  static constexpr int kMissedWindowsToClose = 2;

  /// On the game's schemas.
  SocketClient();
  /// Throws the schema reader's error on a text that does not parse.
  explicit SocketClient(SocketSchemas schemas);
  ~SocketClient();

  static SocketClient& getInstance() { return current(); }

  /// False while an attempt began less than a second ago. The outcome comes later: the callback once connected, or
  /// "didSocketClose" and "didSocketConnectError".
  bool connect(const std::string& host, int port, std::function<void()> onConnected = {});
  /// Whether the frame was handed to the transport. The requester is called back with the response, unless the
  /// connection closes first.
  SendResult sendGameServer(std::shared_ptr<RequestBase> requester);
  /// True suppresses the "didSocketClose" of this close. Does nothing while not connected.
  void close(bool disablePush = false);

  void startSendHeadbeat();
  void stopSendHeadbeat();
  /// Unset until the first heartbeat; then whether the last window had one.
  std::optional<bool> getNetDelayStatus() const { return netDelayStatus_; }
  /// Appends the messages that the schemas do not define yet, and rebuilds the codec when anything was added.
  void addProto(const ProtoMap& additions);
  double getServerTime() const { return SocketTCP::getTime(); }

  bool isConnected() const { return tcp_socket_.isConnected(); }
  const SocketSchemas& schemas() const { return schemas_; }
  /// Requests waiting for their response.
  size_t pendingCount() const { return callback_.size(); }

  /// The frame of a message: two length bytes, high byte first. Nothing above 65535 bytes.
  static std::optional<std::string> pack_package(std::string_view message) { return frame::pack(message); }

 private:
  struct Pending {
    std::shared_ptr<RequestBase> requester;
    std::string name;
  };

  void initProto();
  void tcpData(const SocketTCP::TcpEvent& event);
  void tcpClose();
  void tcpClosed();
  void tcpConnected();
  void tcpConnectedFail();
  void dispatch(const std::string& message);
  void request_from_server(const std::string& name, const Json& record);
  void response_from_server(std::optional<int64_t> session, const Json& record);
  void onHeartbeat();
  void sendKeepalive();
  /// The debug delay of replies and pushes; 0 in a release build.
  static double testNetDelay();
  SocketStatus status() const;

  Owner owner_;
  SocketSchemas schemas_;
  /// Packs the client's messages and reads the server's; it also remembers the sessions sent.
  std::unique_ptr<schema::Peer> socket_host_;
  SocketTCP tcp_socket_;
  std::map<int64_t, Pending> callback_;
  int64_t session_ = 0;
  frame::Reader last_data_;
  std::function<void()> conn_callback_;
  Timer delayEnableConnectHandle_;
  Timer reqHeartbeatScheduler_;
  Timer heartbeatTickScheduler_;
  int timeOutCount_ = 0;
  std::optional<bool> netDelayStatus_;
  bool disabelPush_ = false;
};

inline constexpr Global<SocketClient> gSocketClient;

}  // namespace lumora
