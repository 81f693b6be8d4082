/*
 * Exercises HttpService over real loopback sockets, against an ordinary HTTP server for whole
 * replies and a hand-written one for replies that are slow, broken off or doubled. Requests run in
 * the background, and their callbacks run when the test's own thread calls poll() or waits until
 * idle. Server handlers run on other threads, so the counters that they share with a test are
 * atomic.
 */
#include <atomic>
#include <functional>
#include <thread>

#include "base/TcpSocket.h"
#include "engine/net/HttpService.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

/// A loopback server that answers each request on its connection, once its body is in, with the pieces that the script
/// gives for its path, each after its pause: so that a reply can trickle in, stop short or come twice. It takes in
/// at most `bytesPerSecond` when given, so that an upload can be slow too.
class ScriptedServer {
  // First, for the host names its port.
  TcpSocket listener_ = TcpSocket::listenOnLoopback(0);

 public:
  // The pause is in seconds.
  struct Piece {
    std::string bytes;
    double pauseBefore = 0;
  };
  using Script = std::function<std::vector<Piece>(const std::string& path)>;

  // A rate of 0 means no limit.
  explicit ScriptedServer(Script script, double bytesPerSecond = 0)
      : script_(std::move(script)), bytesPerSecond_(bytesPerSecond) {
    thread_ = std::thread([this] { serve(); });
  }
  ~ScriptedServer() {
    // The flag is looked at once per round, so the join also waits for a scripted reply to finish,
    // pauses included. The thread uses the members and must end before they are destroyed.
    stop_ = true;
    thread_.join();
  }

  // The length tells the client where the reply ends, since this server keeps its connections
  // open.
  static std::string reply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  const std::string host = "http://127.0.0.1:" + std::to_string(listener_.localPort());
  std::atomic<int> connections = 0;

 private:
  // One thread serves every connection in turn. Each peer is kept with the bytes it has sent that
  // are not yet answered.
  void serve() {
    std::vector<std::pair<TcpSocket, std::string>> peers;
    const auto start = std::chrono::steady_clock::now();
    size_t taken = 0;
    while (!stop_) {
      if (auto accepted = listener_.accept()) {
        peers.emplace_back(std::move(*accepted), "");
        ++connections;
      }
      for (auto& [peer, heard] : peers) {
        // The allowance grows from the server's start and is shared by all connections: at 1000
        // bytes a second, 0.5 s after the start, 500 bytes less those already taken may be read.
        // Clamping at zero matters because a negative double has no valid conversion to size_t.
        const double allowed =
            bytesPerSecond_ * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const size_t budget =
            bytesPerSecond_ > 0 ? static_cast<size_t>(std::max(0.0, allowed - taken)) : TcpSocket::kReadLimit;
        const size_t before = heard.size();
        if (budget > 0) heard += peer.read(budget).bytes;
        taken += heard.size() - before;
        const size_t end = heard.find("\r\n\r\n");
        if (end == std::string::npos) continue;
        // A match must lie before the blank line, so the same words in a body do not count; a
        // missing header gives npos, which is not below `end`, and so a body size of 0. The 16 is
        // the length of "Content-Length: ".
        const size_t length = heard.find("Content-Length: ");
        const size_t bodySize = length < end ? std::stoul(heard.substr(length + 16)) : 0;
        // The 4 is the blank line's "\r\n\r\n".
        if (heard.size() < end + 4 + bodySize) continue;
        // The path stands between the first two spaces: in "GET /next HTTP/1.1" it starts at 4 and
        // is 5 long.
        const size_t path = heard.find(' ') + 1;
        for (const Piece& piece : script_(heard.substr(path, heard.find(' ', path) - path))) {
          // This holds up every other connection too.
          std::this_thread::sleep_for(std::chrono::duration<double>(piece.pauseBefore));
          // A send may take only part of the bytes, so the rest is offered again. When send()
          // gives no count, the remainder is dropped to end the loop.
          for (std::string_view rest = piece.bytes; !rest.empty();)
            rest.remove_prefix(peer.send(rest).value_or(rest.size()));
        }
        // Whatever follows the answered request stays, so a kept connection can carry another.
        heard.erase(0, end + 4 + bodySize);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Runs on the server's thread, so what a script captures by reference must outlive the server.
  Script script_;
  double bytesPerSecond_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

class HttpServiceTest : public RuntimeTest {
 protected:
  HttpServiceTest() {
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& reply) {
      ++posts;
      reply.set_content(request.get_header_value("X-Name") + request.body, "text/plain");
    });
    server.Post("/count", [this](const httplib::Request& request, httplib::Response& reply) {
      // The pause comes before the counting, so a second post handled at the same time would take
      // the lower number.
      if (request.body == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(50));
      reply.set_content(std::to_string(++posts), "text/plain");
    });
    server.Get("/big", [](const auto&, httplib::Response& reply) { reply.set_content(std::string(kBig, 'x'), "a/b"); });
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    server.Get("/escape", [](const auto&, httplib::Response& reply) { reply.set_redirect("file:///etc/passwd"); });
    server.start();
  }
  // Handlers touch `posts`, which is declared after the server and so destroyed before it; the
  // server is finished here while both still exist.
  ~HttpServiceTest() override { server.finish(); }

  HttpRequest echo(std::string body) { return {.method = HttpMethod::kPost, .url = host + "/echo", .body = body}; }

  // Sends one request and returns its only reply. The callback must stay silent until poll(), even
  // once the reply is in, and the second poll() would reveal a callback that runs twice. With no
  // reply, at(0) throws instead of reading past the end.
  HttpResponse fetch(HttpRequest request) {
    std::vector<HttpResponse> replies;
    http.send(owner, std::move(request), [&](const HttpResponse& reply) { replies.push_back(reply); });
    http.waitForReplies();
    EXPECT_TRUE(replies.empty()) << "completed outside poll()";
    http.poll();
    http.poll();
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }

  static constexpr size_t kBig = 300'000;
  LoopbackServer server;
  const std::string host = server.host;
  std::atomic<int> posts = 0;
  HttpService http;
  Owner owner;
};

TEST_F(HttpServiceTest, CarriesBytesAndHeadersPastAnyProxy) {
  // Nothing is expected to listen on that port, so a client that obeyed the variable would fail to
  // connect.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  // The explicit length keeps the zero byte, at which a plain literal would end.
  HttpRequest request = echo(std::string("a\0b", 3));
  request.headers = {{"X-Name", "n:"}};
  EXPECT_EQ(fetch(request).body, std::string("n:a\0b", 5));
  unsetenv("http_proxy");

  const HttpResponse absent = fetch({.url = host + "/absent"});
  EXPECT_EQ(absent.status, 404);
  EXPECT_FALSE(absent.ok());

  // Holds the last report, which must cover the whole body.
  std::pair<size_t, size_t> progress;
  fetch({.url = host + "/big", .onProgress = [&](size_t received, size_t total) { progress = {received, total}; }});
  EXPECT_EQ(progress, std::pair(kBig, kBig));
}

TEST_F(HttpServiceTest, EveryFailureCompletesOnce) {
  // Each case fails at a different stage. The redirect is refused though its first address was
  // fine, the line break in a header value is refused rather than sent, the size limit is one byte
  // short of the body, and the slow handler's 400 ms exceed the 50 ms allowed.
  const std::pair<HttpRequest, HttpFailure> cases[] = {
      {{.url = "file:///etc/passwd"}, HttpFailure::kBadRequest},
      {{.url = host + "/escape"}, HttpFailure::kBadRequest},
      {{.url = host + "/big", .headers = {{"A", "b\r\nC: d"}}}, HttpFailure::kBadRequest},
      {{.url = "http://127.0.0.1:1/"}, HttpFailure::kConnection},
      {{.url = host + "/big", .maxBytes = kBig - 1}, HttpFailure::kTooLarge},
      {{.url = host + "/slow", .stallTimeout = 0.05}, HttpFailure::kTimeout},
  };
  for (const auto& [request, failure] : cases) {
    const HttpResponse reply = fetch(request);
    EXPECT_EQ(reply.failure, failure) << request.url;
    EXPECT_FALSE(reply.ok());
    // A failed reply hands over no partial body.
    EXPECT_EQ(reply.body, "");
  }
}

TEST_F(HttpServiceTest, OnlyASilenceEndsAReplyWhereverItStands) {
  constexpr double kSilence = 0.1;
  const std::string answer = ScriptedServer::reply("ok");
  ScriptedServer server([&](const std::string& path) {
    std::vector<ScriptedServer::Piece> pieces;
    if (path == "/trickle") {
      // The answer has 40 bytes, 0.02 s apart: about 0.8 s in all, eight times the silence
      // allowed, yet no single gap reaches it.
      for (const char byte : answer) pieces.push_back({std::string(1, byte), kSilence / 5});
    } else {
      // The status line takes 17 bytes, so a cut at 20 falls inside the name of the next header.
      // The pause of 0.4 s is four times the limit.
      pieces = {{answer.substr(0, 20)}, {answer.substr(20), kSilence * 4}};
    }
    return pieces;
  });
  const std::pair<std::string, HttpFailure> cases[] = {{"/trickle", HttpFailure::kNone},
                                                       {"/pause-in-a-header", HttpFailure::kTimeout}};
  for (const auto& [path, failure] : cases) {
    const HttpResponse reply = fetch({.url = server.host + path, .stallTimeout = kSilence});
    EXPECT_EQ(reply.failure, failure) << path << " " << reply.error;
    EXPECT_EQ(reply.body, failure == HttpFailure::kNone ? "ok" : "") << path;
  }
}

TEST_F(HttpServiceTest, AnUploadThatTheServerTakesInSlowlyIsNoSilence) {
  // Taken in at a megabyte a second, the body waits in the system's buffers for longer than the silence allowed, and
  // leaves them bit by bit.
  constexpr double kMegabyte = 1 << 20;
  ScriptedServer server(
      [](const std::string&) { return std::vector<ScriptedServer::Piece>{{ScriptedServer::reply("ok")}}; }, kMegabyte);
  // Three megabytes at one a second take about 3 s, well beyond the 0.8 s, so the limit must not
  // count from the start of the request.
  const HttpResponse reply = fetch({.method = HttpMethod::kPost,
                                    .url = server.host + "/upload",
                                    .body = std::string(3 << 20, 'x'),
                                    .stallTimeout = 0.8});
  EXPECT_EQ(reply.failure, HttpFailure::kNone) << reply.error;
  EXPECT_EQ(reply.body, "ok");
}

TEST_F(HttpServiceTest, AReplyThatComesTwiceAnswersNoLaterRequest) {
  ScriptedServer server([](const std::string& path) {
    const std::string reply = ScriptedServer::reply(path);
    // The second copy arrives unasked. If its connection were used again, the next request would
    // read "/twice" as its own answer.
    if (path == "/twice") return std::vector<ScriptedServer::Piece>{{reply}, {reply, 0.05}};
    return std::vector<ScriptedServer::Piece>{{reply}};
  });
  // A post never shares its connection; the get after it still finds the one that the first get left clean.
  for (const auto& [method, connections] : {std::pair{HttpMethod::kGet, 2}, {HttpMethod::kPost, 3}}) {
    const char* name = method == HttpMethod::kGet ? "get" : "post";
    EXPECT_EQ(fetch({.method = method, .url = server.host + "/twice", .body = "x"}).body, "/twice") << name;
    // Long enough for the copy sent after 0.05 s to arrive before the next request picks a
    // connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(fetch({.url = server.host + "/next"}).body, "/next") << name;
    EXPECT_EQ(fetch({.url = server.host + "/kept"}).body, "/kept") << name;
    // The count runs on through both rounds. The first get spoils connection 1, and both gets
    // after it share connection 2. The post opens connection 3, and the gets after that return to
    // 2.
    EXPECT_EQ(server.connections, connections) << name << ": a connection that heard nothing unasked is kept";
  }
}

TEST_F(HttpServiceTest, ALocalServerAppliesTheFramesPostsInTheOrderOfSending) {
  std::string replies;
  for (const std::string name : {"slow", "quick"}) {
    // The name is captured by value because the callback runs after this turn of the loop has
    // ended.
    http.send(owner, {.method = HttpMethod::kPost, .url = host + "/count", .body = name},
              [&, name](const HttpResponse& reply) { replies += name + reply.body; });
  }
  while (http.inFlight() > 0) http.poll();
  // Posts handled side by side would give "quick" the number 1.
  EXPECT_EQ(replies, "slow1quick2");
}

TEST_F(HttpServiceTest, RepliesSkipGoneOwnersAndCancelledRequests) {
  std::string order;
  const auto note = [&](const HttpResponse& reply) { order += reply.body; };
  HttpRequestId doomed{};
  {
    Owner brief;
    http.send(brief, echo("x"), note);
  }
  http.send(owner, echo("a"), [&](const HttpResponse& reply) {
    note(reply);
    // `doomed` is assigned after this request is sent but before any callback can run, as
    // callbacks wait for polling.
    http.cancel(doomed);
    http.send(owner, echo("c"), note);
  });
  doomed = http.send(owner, echo("y"), note);
  http.send(owner, echo("b"), note);
  http.waitUntilIdle();
  EXPECT_EQ(order, "abc");
  // All five reach the server, x and y included: a gone owner or a cancelled request loses its
  // callback, not its effect on the server.
  EXPECT_EQ(posts, 5);
  EXPECT_EQ(http.inFlight(), 0u);
}

}  // namespace
}  // namespace lumora
