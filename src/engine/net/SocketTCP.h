// One TCP connection driven by the scheduler: it connects, reads and reconnects on timer ticks and never waits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "base/Scheduler.h"
#include "base/TcpSocket.h"

namespace lumora {

/// The timings are shared by every transport: a setter called on any of them changes them for all.
struct SocketTimings {
  /// Between two connect tries, and between two polls.
  double tick = 0.1;
  double reconnect = 5;
  double connectTimeout = 3;
};

/// Tells its owner everything through five events, raised synchronously inside its ticks and inside connect(),
/// close() and disconnect(), so that a listener has run before those return.
class SocketTCP : public Owner {
 public:
  static constexpr std::string_view EVENT_DATA = "SOCKET_TCP_DATA";
  static constexpr std::string_view EVENT_CLOSE = "SOCKET_TCP_CLOSE";
  static constexpr std::string_view EVENT_CLOSED = "SOCKET_TCP_CLOSED";
  static constexpr std::string_view EVENT_CONNECTED = "SOCKET_TCP_CONNECTED";
  static constexpr std::string_view EVENT_CONNECT_FAILURE = "SOCKET_TCP_CONNECT_FAILURE";

  struct TcpEvent {
    std::string_view name;
    /// The bytes of a data event.
    std::string data;
  };
  using Listener = std::function<void(const TcpEvent&)>;

  explicit SocketTCP(std::string host = {}, int port = 0, bool retryConnect = false);
  ~SocketTCP();

  SocketTCP& setName(std::string name);
  SocketTCP& setTickTime(double seconds);
  SocketTCP& setReconnTime(double seconds);
  SocketTCP& setConnFailTime(double seconds);
  static const SocketTimings& timings() { return timings_; }
  const std::string& name() const { return name_; }

  /// A given host or port replaces the stored one, and so does a given flag. Throws without a host or a port.
  void connect(std::optional<std::string> host = std::nullopt, std::optional<int> port = std::nullopt,
               std::optional<bool> retryConnect = std::nullopt);
  /// Throws while not connected. A part that the socket does not take at once goes out on the next ticks, whole.
  void send(std::string_view bytes);
  /// Closes the socket and stops the ticks; isConnected stays as it was until disconnect().
  void close();
  void disconnect();

  bool isConnected() const { return isConnected_; }
  bool isRetryConnect() const { return isRetryConnect_; }
  /// Wall time in seconds, from the one clock.
  static double getTime();

  /// Listeners live as long as the transport; several may hear one event.
  void addEventListener(std::string_view event, Listener listener);
  /// Looks the host up before each connect and takes IPv6 when the host has such an address, as App Store builds
  /// must. Otherwise the socket is IPv4.
  void setResolveFamily(bool resolve) { resolveFamily_ = resolve; }
  /// Where the transport notes what it does; nowhere by default.
  void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

 private:
  bool tryConnect();
  void onConnected();
  void connectFailure();
  void onDisconnect();
  void disconnectSocket();
  void reconnect();
  void pollTick();
  void flush();
  void raise(std::string_view event, std::string data = {});
  void stopTicks();

  static SocketTimings timings_;

  std::string host_;
  int port_ = 0;
  std::string name_ = "SocketTCP";
  TcpSocket tcp_;
  bool isConnected_ = false;
  bool isRetryConnect_ = false;
  bool resolveFamily_ = false;
  TcpSocket::Family family_ = TcpSocket::Family::kIPv4;
  double waitConnect_ = 0;
  /// Bytes that the socket has not taken yet.
  std::string outgoing_;
  Timer connectTimeTickScheduler_;
  Timer tickScheduler_;
  Timer reconnectScheduler_;
  std::vector<std::pair<std::string, Listener>> listeners_;
  std::function<void(const std::string&)> log_;
};

}  // namespace lumora
