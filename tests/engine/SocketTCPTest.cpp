/*
 * Runs SocketTCP against real loopback sockets, while advance() moves the time its ticks go by.
 * The fixture records event names in events and incoming bytes in received. A typical test
 * connects, takes the other end with acceptPeer(), lets that peer send or close, and then advances
 * to just before and just after a tick, to pin down which tick reports what and in which order.
 */
#include <sys/socket.h>

#include "engine/net/SocketTCP.h"
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;

/// A transport with the client's timings, and a listening socket on loopback as its peer.
class SocketTCPTest : public RuntimeTest {
 protected:
  SocketTCPTest() {
    // Timings are shared by all transports, so setting them here also undoes what an earlier test
    // changed.
    tcp.setTickTime(1).setReconnTime(6).setConnFailTime(4);
    for (const auto name : {SocketTCP::EVENT_DATA, SocketTCP::EVENT_CLOSE, SocketTCP::EVENT_CLOSED,
                            SocketTCP::EVENT_CONNECTED, SocketTCP::EVENT_CONNECT_FAILURE})
      tcp.addEventListener(name, [this](const SocketTCP::TcpEvent& event) {
        events.emplace_back(event.name);
        if (event.name == SocketTCP::EVENT_DATA) received += event.data;
      });
  }

  /// The port of a listener that has gone: nothing answers there.
  static int deadPort() { return TcpSocket::listenOnLoopback(0).localPort(); }

  TcpSocket& acceptPeer() {
    auto accepted = listener.accept();
    EXPECT_TRUE(accepted);
    peer = std::move(*accepted);
    return peer;
  }

  // Stops at the first bytes that arrive, which is enough for short messages, and gives an empty
  // string after 100 empty reads.
  std::string readPeer() {
    std::string bytes;
    for (int i = 0; i < 100 && bytes.empty(); ++i) bytes += peer.read().bytes;
    return bytes;
  }

  TcpSocket listener = TcpSocket::listenOnLoopback(0);
  TcpSocket peer;
  SocketTCP tcp;
  std::vector<std::string> events;
  std::string received;
};

TEST_F(SocketTCPTest, AServerThatAcceptsIsConnectedBeforeConnectReturns) {
  // No time passes before the checks, and the peer is accepted only afterwards: the system
  // completes the connection while it waits in the listener's queue.
  tcp.connect("127.0.0.1", listener.localPort());
  EXPECT_TRUE(tcp.isConnected());
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CONNECTED));

  acceptPeer();
  tcp.send("hello");
  EXPECT_EQ(readPeer(), "hello");

  // Bytes wait for the next tick, and pieces sent between two ticks may come as one.
  ASSERT_TRUE(peer.send("ab"));
  ASSERT_TRUE(peer.send("cd"));
  advance(0.5);
  EXPECT_EQ(received, "");
  advance(0.6);
  EXPECT_EQ(received, "abcd");
}

TEST_F(SocketTCPTest, WithoutAServerTheAttemptFailsAtTheFourthTickAndStops) {
  tcp.connect("127.0.0.1", deadPort());
  advance(3.9);
  EXPECT_TRUE(events.empty());
  // 4.1 s in, just past the fourth tick. Refused tries raise no event of their own, and
  // EVENT_CLOSED is missing because there was no connection to lose.
  advance(0.2);
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CLOSE, SocketTCP::EVENT_CONNECT_FAILURE));
  EXPECT_FALSE(tcp.isConnected());
  advance(20);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(SocketTCPTest, AConnectThatHangsTimesOut) {
  // A listener whose queue is full leaves new connects hanging.
  TcpSocket full = TcpSocket::listenOnLoopback(0);
  std::vector<TcpSocket> queued;
  bool hangs = false;
  for (int i = 0; i < 64 && !hangs; ++i) {
    // The sockets stay in the vector so that they keep their places in the queue; the first that
    // does not connect at once shows that it is full.
    queued.push_back(TcpSocket::open());
    hangs = queued.back().connect("127.0.0.1", full.localPort()) != TcpSocket::Try::kConnected;
  }
  if (!hangs) GTEST_SKIP() << "this system accepts every connect at once";
  tcp.connect("127.0.0.1", full.localPort());
  advance(3.9);
  EXPECT_TRUE(events.empty());
  advance(0.2);
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CLOSE, SocketTCP::EVENT_CONNECT_FAILURE));
}

TEST_F(SocketTCPTest, AServerThatComesLateIsFoundAtTheNextTick) {
  const int port = deadPort();
  tcp.connect("127.0.0.1", port);
  advance(2.5);
  EXPECT_FALSE(tcp.isConnected());
  const TcpSocket late = TcpSocket::listenOnLoopback(port);
  // The ticks at 1 and 2 s found nobody. At 2.9 s the listener is there but untried; the tick at 3
  // s finds it, before the limit of 4 s.
  advance(0.4);
  EXPECT_FALSE(tcp.isConnected());
  advance(0.2);
  EXPECT_TRUE(tcp.isConnected());
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CONNECTED));
}

TEST_F(SocketTCPTest, ThePeersLastBytesAreHandedOnBeforeTheClose) {
  tcp.connect("127.0.0.1", listener.localPort());
  acceptPeer();
  ASSERT_TRUE(peer.send("last words"));
  peer.close();
  // One tick finds both the bytes and the end of the stream, and must report them in that order.
  advance(1.1);
  EXPECT_EQ(received, "last words");
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CONNECTED, SocketTCP::EVENT_DATA, SocketTCP::EVENT_CLOSE,
                                  SocketTCP::EVENT_CLOSED));
  EXPECT_FALSE(tcp.isConnected());
}

TEST_F(SocketTCPTest, AListenerThatClosesOnTheLastWordsClosesOnce) {
  tcp.addEventListener(SocketTCP::EVENT_DATA, [this](const SocketTCP::TcpEvent&) {
    // Runs in the middle of the tick that will also find the peer gone, which must not announce
    // the closing a second time.
    tcp.close();
    tcp.disconnect();
  });
  tcp.connect("127.0.0.1", listener.localPort());
  acceptPeer();
  ASSERT_TRUE(peer.send("bye"));
  peer.close();
  advance(1.1);
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CONNECTED, SocketTCP::EVENT_DATA, SocketTCP::EVENT_CLOSE,
                                  SocketTCP::EVENT_CLOSED));
}

TEST_F(SocketTCPTest, CloseAndDisconnect) {
  tcp.connect("127.0.0.1", listener.localPort(), true);
  // close() raises EVENT_CLOSE; disconnect() raises EVENT_CLOSED, clears the connected flag and
  // switches reconnecting off, so the 10 s below bring no new attempt.
  tcp.close();
  // close() alone leaves the flag to disconnect().
  EXPECT_TRUE(tcp.isConnected());
  tcp.disconnect();
  EXPECT_FALSE(tcp.isConnected());
  EXPECT_FALSE(tcp.isRetryConnect());
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CONNECTED, SocketTCP::EVENT_CLOSE, SocketTCP::EVENT_CLOSED));
  EXPECT_THROW(tcp.send("x"), std::runtime_error);
  advance(10);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(SocketTCPTest, DisconnectAloneIsFoundOutByThePoll) {
  tcp.connect("127.0.0.1", listener.localPort());
  tcp.disconnect();
  // The flag is already down when the tick notices the closed socket, so EVENT_CLOSE is followed
  // by a connect failure and not by a second EVENT_CLOSED.
  advance(1.1);
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CONNECTED, SocketTCP::EVENT_CLOSED, SocketTCP::EVENT_CLOSE,
                                  SocketTCP::EVENT_CONNECT_FAILURE));
}

TEST_F(SocketTCPTest, WithReconnectionALostConnectionIsTriedAgainAfterTheDelay) {
  tcp.connect("127.0.0.1", listener.localPort(), true);
  acceptPeer().close();
  advance(1.1);
  EXPECT_THAT(events, ElementsAre(SocketTCP::EVENT_CONNECTED, SocketTCP::EVENT_CLOSE, SocketTCP::EVENT_CLOSED));
  // The loss was noticed at 1 s and the delay is 6 s, so nothing happens by 6.9 s and the
  // connection is back by 7.1 s.
  advance(5.8);
  EXPECT_EQ(events.size(), 3u);
  advance(0.2);
  EXPECT_EQ(events.back(), SocketTCP::EVENT_CONNECTED);
  EXPECT_TRUE(tcp.isConnected());
}

TEST_F(SocketTCPTest, LookingTheHostUpTakesIPv6OnlyWhereTheHostHasIt) {
  EXPECT_TRUE(TcpSocket::hasIPv6Address("::1"));
  EXPECT_FALSE(TcpSocket::hasIPv6Address("127.0.0.1"));
  tcp.setResolveFamily(true);
  tcp.connect("127.0.0.1", listener.localPort());
  EXPECT_TRUE(tcp.isConnected());
}

TEST_F(SocketTCPTest, TimingsAreSharedAndHostAndPortAreRequired) {
  SocketTCP other;
  other.setTickTime(0.5);
  EXPECT_EQ(SocketTCP::timings().tick, 0.5);
  EXPECT_THROW(other.connect(), std::invalid_argument);
  EXPECT_THROW(other.connect("127.0.0.1"), std::invalid_argument);
}

TEST_F(SocketTCPTest, ALargeSendGoesOutWholeOverSeveralTicks) {
  tcp.connect("127.0.0.1", listener.localPort());
  acceptPeer();
  const std::string big(8 << 20, 'q');
  tcp.send(big);
  std::string got;
  // Each turn reads first, which makes room in the system's buffers, and then lets the transport
  // send more of its 8 MiB.
  for (int i = 0; i < 2000 && got.size() < big.size(); ++i) {
    got += peer.read(big.size()).bytes;
    advance(kFrame);
  }
  EXPECT_EQ(got.size(), big.size());
}

}  // namespace
}  // namespace lumora
