#include <atomic>
#include <thread>

#include "engine/net/HttpService.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

class HttpServiceTest : public RuntimeTest {
 protected:
  HttpServiceTest() {
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& reply) {
      ++posts;
      reply.set_content(request.get_header_value("X-Name") + request.body, "text/plain");
    });
    server.Post("/count", [this](const httplib::Request& request, httplib::Response& reply) {
      if (request.body == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(50));
      reply.set_content(std::to_string(++posts), "text/plain");
    });
    server.Get("/big", [](const auto&, httplib::Response& reply) { reply.set_content(std::string(kBig, 'x'), "a/b"); });
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    server.Get("/escape", [](const auto&, httplib::Response& reply) { reply.set_redirect("file:///etc/passwd"); });
    server.start();
  }
  ~HttpServiceTest() override { server.finish(); }

  HttpRequest echo(std::string body) { return {.method = HttpMethod::kPost, .url = host + "/echo", .body = body}; }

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
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  HttpRequest request = echo(std::string("a\0b", 3));
  request.headers = {{"X-Name", "n:"}};
  EXPECT_EQ(fetch(request).body, std::string("n:a\0b", 5));
  unsetenv("http_proxy");

  const HttpResponse absent = fetch({.url = host + "/absent"});
  EXPECT_EQ(absent.status, 404);
  EXPECT_FALSE(absent.ok());

  std::pair<size_t, size_t> progress;
  fetch({.url = host + "/big", .onProgress = [&](size_t received, size_t total) { progress = {received, total}; }});
  EXPECT_EQ(progress, std::pair(kBig, kBig));
}

TEST_F(HttpServiceTest, EveryFailureCompletesOnce) {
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
    EXPECT_EQ(reply.body, "");
  }
}

TEST_F(HttpServiceTest, ALocalServerAppliesTheFramesPostsInTheOrderOfSending) {
  std::string replies;
  for (const std::string name : {"slow", "quick"}) {
    http.send(owner, {.method = HttpMethod::kPost, .url = host + "/count", .body = name},
              [&, name](const HttpResponse& reply) { replies += name + reply.body; });
  }
  while (http.inFlight() > 0) http.poll();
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
    http.cancel(doomed);
    http.send(owner, echo("c"), note);
  });
  doomed = http.send(owner, echo("y"), note);
  http.send(owner, echo("b"), note);
  http.waitUntilIdle();
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(posts, 5);
  EXPECT_EQ(http.inFlight(), 0u);
}

}  // namespace
}  // namespace lumora
