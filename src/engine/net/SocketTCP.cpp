#include "engine/net/SocketTCP.h"

#include <stdexcept>

#include "base/Runtime.h"

namespace lumora {

SocketTimings SocketTCP::timings_;

SocketTCP::SocketTCP(std::string host, int port, bool retryConnect)
    : host_(std::move(host)), port_(port), isRetryConnect_(retryConnect) {}

SocketTCP::~SocketTCP() { retire(); }

SocketTCP& SocketTCP::setName(std::string name) {
  name_ = std::move(name);
  return *this;
}

SocketTCP& SocketTCP::setTickTime(double seconds) {
  timings_.tick = seconds;
  return *this;
}

SocketTCP& SocketTCP::setReconnTime(double seconds) {
  timings_.reconnect = seconds;
  return *this;
}

SocketTCP& SocketTCP::setConnFailTime(double seconds) {
  timings_.connectTimeout = seconds;
  return *this;
}

double SocketTCP::getTime() { return runtime().clock.now(); }

void SocketTCP::addEventListener(std::string_view event, Listener listener) {
  listeners_.emplace_back(std::string(event), std::move(listener));
}

void SocketTCP::raise(std::string_view event, std::string data) {
  const TcpEvent record{event, std::move(data)};
  // A listener may add another; that one hears the next event.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i) {
    if (listeners_[i].first != event) continue;
    const Listener listener = listeners_[i].second;
    listener(record);
  }
}

void SocketTCP::connect(std::optional<std::string> host, std::optional<int> port, std::optional<bool> retryConnect) {
  if (host) host_ = std::move(*host);
  if (port) port_ = *port;
  if (retryConnect) isRetryConnect_ = *retryConnect;
  if (host_.empty() || port_ <= 0) throw std::invalid_argument("Host and port are necessary!");

  // A transport holds one socket: a new attempt drops the old one without a word.
  stopTicks();
  reconnectScheduler_.cancel();
  outgoing_.clear();
  isConnected_ = false;
  waitConnect_ = 0;
  family_ = resolveFamily_ && TcpSocket::hasIPv6Address(host_) ? TcpSocket::Family::kIPv6 : TcpSocket::Family::kIPv4;
  tcp_ = TcpSocket::open(family_);

  if (tryConnect()) return onConnected();
  connectTimeTickScheduler_ = runtime().scheduler.every(*this, timings_.tick, [this] {
    if (isConnected_) return;
    waitConnect_ += timings_.tick;
    if (waitConnect_ >= timings_.connectTimeout - 1e-9) {
      waitConnect_ = 0;
      close();
      connectFailure();
    } else if (tryConnect()) {
      onConnected();
    }
  });
}

bool SocketTCP::tryConnect() {
  const TcpSocket::Try outcome = tcp_.connect(host_, port_);
  // A refused try spends its socket; the next tick tries with a fresh one.
  if (outcome == TcpSocket::Try::kFailed) tcp_ = TcpSocket::open(family_);
  return outcome == TcpSocket::Try::kConnected;
}

void SocketTCP::onConnected() {
  isConnected_ = true;
  raise(EVENT_CONNECTED);
  connectTimeTickScheduler_.cancel();
  tickScheduler_.cancel();
  tickScheduler_ = runtime().scheduler.every(*this, timings_.tick, [this] { pollTick(); });
}

void SocketTCP::pollTick() {
  flush();
  for (;;) {
    TcpSocket::Read read = tcp_.read();
    const bool brought = !read.bytes.empty();
    // Bytes that came together with the end of the connection are the peer's last words: hand them on first.
    if (brought) raise(EVENT_DATA, std::move(read.bytes));
    // A listener that has closed the connection has ended this poll.
    if (!tickScheduler_.pending()) return;
    if (read.closed) {
      close();
      if (isConnected_) {
        onDisconnect();
      } else {
        connectFailure();
      }
      return;
    }
    if (!brought) return;
  }
}

void SocketTCP::send(std::string_view bytes) {
  if (!isConnected_) throw std::runtime_error(name_ + " is not connected.");
  outgoing_.append(bytes);
  flush();
}

void SocketTCP::flush() {
  if (outgoing_.empty()) return;
  if (const auto taken = tcp_.send(outgoing_)) {
    outgoing_.erase(0, *taken);
  } else {
    // The connection is gone; the next read says so.
    outgoing_.clear();
  }
}

void SocketTCP::stopTicks() {
  connectTimeTickScheduler_.cancel();
  tickScheduler_.cancel();
}

void SocketTCP::close() {
  tcp_.close();
  outgoing_.clear();
  stopTicks();
  raise(EVENT_CLOSE);
}

void SocketTCP::disconnect() {
  disconnectSocket();
  isRetryConnect_ = false;
}

void SocketTCP::disconnectSocket() {
  isConnected_ = false;
  tcp_.shutdown();
  raise(EVENT_CLOSED);
}

void SocketTCP::connectFailure() {
  raise(EVENT_CONNECT_FAILURE);
  reconnect();
}

void SocketTCP::onDisconnect() {
  isConnected_ = false;
  raise(EVENT_CLOSED);
  reconnect();
}

void SocketTCP::reconnect() {
  if (!isRetryConnect_) return;
  if (log_) log_(name_ + "._reconnect");
  reconnectScheduler_.cancel();
  reconnectScheduler_ = runtime().scheduler.after(*this, timings_.reconnect, [this] { connect(); });
}

}  // namespace lumora
