/*
 * Wraps one descriptor of a TCP stream in an object that owns it, keeps it non-blocking and turns
 * errno values into a few plain outcomes. A client opens a socket and repeats the connect call
 * with the same host and port until it is no longer under way; a server listens on loopback and
 * polls for accepted sockets. Both then exchange bytes through reads and sends that may do only
 * part of the work, so the caller comes back for the rest. A descriptor of -1 marks an empty
 * object, which each operation checks for first.
 */
#include "base/TcpSocket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumora {
namespace {

constexpr size_t kChunk = 16 * 1024;
constexpr int kBacklog = 16;

// Adds O_NONBLOCK to the flags already set, since F_SETFL replaces them all.
bool makeNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL, 0);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

/// An address of the family, with the port.
std::optional<sockaddr_storage> resolve(const std::string& host, int port, int family) {
  sockaddr_storage address{};
  const auto port16 = htons(static_cast<uint16_t>(port));
  if (family == AF_INET) {
    auto& v4 = reinterpret_cast<sockaddr_in&>(address);
    v4.sin_family = AF_INET;
    v4.sin_port = port16;
    if (host == "localhost") v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // "localhost" and numeric addresses return here, without asking the resolver.
    if (host == "localhost" || inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1) return address;
  } else {
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
    v6.sin6_family = AF_INET6;
    v6.sin6_port = port16;
    if (host == "localhost") v6.sin6_addr = in6addr_loopback;
    if (host == "localhost" || inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1) return address;
  }
  addrinfo hints{};
  hints.ai_family = family;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
  // Only the first result is used. The copy overwrites the port set above, and getaddrinfo was
  // given no service, so the port is written again below.
  std::memcpy(&address, found->ai_addr, std::min<size_t>(found->ai_addrlen, sizeof address));
  freeaddrinfo(found);
  if (family == AF_INET) {
    reinterpret_cast<sockaddr_in&>(address).sin_port = port16;
  } else {
    reinterpret_cast<sockaddr_in6&>(address).sin6_port = port16;
  }
  return address;
}

TcpSocket::Try connectOutcome(int fd) {
  pollfd entry{fd, POLLOUT, 0};
  // A timeout of 0 makes poll only look. No event yet, or a poll that fails, counts as still under
  // way, so the caller asks again.
  if (::poll(&entry, 1, 0) <= 0 || !(entry.revents & (POLLOUT | POLLERR | POLLHUP))) return TcpSocket::Try::kUnderWay;
  int error = 0;
  socklen_t size = sizeof error;
  // A socket also turns writable when its connect has failed; SO_ERROR tells the two apart.
  const bool fine = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  return fine && !(entry.revents & POLLHUP) ? TcpSocket::Try::kConnected : TcpSocket::Try::kFailed;
}

}  // namespace

// The source is left with -1, so that only one object closes the descriptor.
TcpSocket::TcpSocket(TcpSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)), family_(other.family_) {}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    family_ = other.family_;
  }
  return *this;
}

bool TcpSocket::hasIPv6Address(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return false;
  bool any = false;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) any = any || entry->ai_family == AF_INET6;
  freeaddrinfo(found);
  return any;
}

TcpSocket TcpSocket::open(Family family) {
  TcpSocket socket{::socket(family == Family::kIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), family};
  // A socket that cannot be made non-blocking is given up, as later calls would wait on it.
  if (socket.valid() && !makeNonBlocking(socket.fd_)) socket.close();
  if (socket.valid()) {
    const int yes = 1;
    setsockopt(socket.fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  }
  return socket;
}

TcpSocket TcpSocket::listenOnLoopback(int port) {
  TcpSocket socket = open(Family::kIPv4);
  if (!socket.valid()) throw std::runtime_error("no socket for the loopback server");
  const int yes = 1;
  // Must come before bind: it lets a restarted server take its port while old connections still
  // linger in TIME_WAIT.
  setsockopt(socket.fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(socket.fd_, kBacklog) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno));
  return socket;
}

TcpSocket::Try TcpSocket::connect(const std::string& host, int port) {
  if (!valid()) return Try::kFailed;
  // Without this check the cast to 16 bits would wrap: 65616 would become port 80.
  if (port <= 0 || port > 0xFFFF) return Try::kFailed;
  const int family = family_ == Family::kIPv6 ? AF_INET6 : AF_INET;
  const auto address = resolve(host, port, family);
  if (!address) return Try::kFailed;
  const socklen_t size = family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
  // EISCONN is the answer to a repeated call once an earlier one has succeeded.
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&*address), size) == 0 || errno == EISCONN)
    return Try::kConnected;
  if (errno == EINPROGRESS || errno == EALREADY) return connectOutcome(fd_);
  return Try::kFailed;
}

std::optional<TcpSocket> TcpSocket::accept() {
  if (!valid()) return std::nullopt;
  // On Linux an accepted socket does not inherit O_NONBLOCK from the listener, so both flags are
  // asked for here.
  const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const int yes = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  return TcpSocket{fd, family_};
}

TcpSocket::Read TcpSocket::read(size_t limit) {
  Read result;
  if (!valid()) {
    result.closed = true;
    result.error = "Socket is not connected";
    return result;
  }
  std::array<char, kChunk> chunk{};
  while (result.bytes.size() < limit) {
    // Never asks for more than the limit leaves: with a limit of 20000, a full first chunk of
    // 16384 leaves 3616 for the next. What is beyond stays in the kernel for the next call.
    const ssize_t got = ::recv(fd_, chunk.data(), std::min(chunk.size(), limit - result.bytes.size()), 0);
    if (got > 0) {
      result.bytes.append(chunk.data(), static_cast<size_t>(got));
      continue;
    }
    // Zero bytes mean that the peer has ended its side; bytes gathered in earlier rounds are still
    // returned along with `closed`.
    if (got == 0) {
      result.closed = true;
      result.error = "closed";
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
      result.closed = true;
      result.error = errno == ENOTCONN ? "Socket is not connected" : std::strerror(errno);
    }
    break;
  }
  return result;
}

std::optional<size_t> TcpSocket::send(std::string_view bytes) {
  if (!valid()) return std::nullopt;
  // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
  // would end the process by default.
  const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent >= 0) return static_cast<size_t>(sent);
  // 0 means try again later, unlike the empty result for a lost connection. A count below
  // bytes.size() leaves the rest to the caller.
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  return std::nullopt;
}

void TcpSocket::shutdown() {
  if (valid()) ::shutdown(fd_, SHUT_RDWR);
}

void TcpSocket::close() {
  // fd_ is set to -1 as it is handed over, so a second close, or the destructor after it, does
  // nothing and cannot hit a reused number.
  if (valid()) ::close(std::exchange(fd_, -1));
}

int TcpSocket::localPort() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  // After listening on port 0 this gives the port that the kernel chose; 0 means no socket or a
  // failed query.
  if (!valid() || getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  return ntohs(address.sin_port);
}

}  // namespace lumora
