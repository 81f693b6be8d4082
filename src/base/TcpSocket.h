// A TCP socket of the platform that never waits: every call answers at once with what it could do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

class TcpSocket {
 public:
  enum class Try { kConnected, kUnderWay, kFailed };
  enum class Family { kIPv4, kIPv6 };

  /// What one read found.
  struct Read {
    /// Everything that had arrived, also when the connection ended behind it.
    std::string bytes;
    /// The peer has closed, or the connection is gone.
    bool closed = false;
    std::string error;
  };

  TcpSocket() = default;
  TcpSocket(TcpSocket&& other) noexcept;
  TcpSocket& operator=(TcpSocket&& other) noexcept;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  ~TcpSocket() { close(); }

  /// A fresh socket that does not block; an invalid one when the platform has none to give.
  static TcpSocket open(Family family = Family::kIPv4);
  /// Whether any address of the host is an IPv6 one. Looks the name up, which may wait for the resolver.
  static bool hasIPv6Address(const std::string& host);
  /// Listens on 127.0.0.1 only; 0 takes a free port. Throws when the port cannot be had.
  static TcpSocket listenOnLoopback(int port);

  bool valid() const { return fd_ >= 0; }
  /// One try: a first call starts the connect, later ones tell how it went. After kFailed the socket is spent: a new
  /// try needs a new socket.
  /// `host` is an address of the socket's family or "localhost"; a name is looked up by the system's resolver.
  Try connect(const std::string& host, int port);
  /// A connection waiting on a listening socket, or nothing.
  std::optional<TcpSocket> accept();
  /// Reads until nothing more is there. At most `limit` bytes, so that a flood cannot fill the memory.
  Read read(size_t limit = kReadLimit);
  /// How many bytes the socket took; nothing when the connection is gone.
  std::optional<size_t> send(std::string_view bytes);
  /// Ends both directions; the socket stays open until close().
  void shutdown();
  void close();
  /// The port this socket is bound to.
  int localPort() const;

  static constexpr size_t kReadLimit = size_t{1} << 20;

 private:
  TcpSocket(int fd, Family family) : fd_(fd), family_(family) {}

  int fd_ = -1;
  Family family_ = Family::kIPv4;
};

}  // namespace lumora
