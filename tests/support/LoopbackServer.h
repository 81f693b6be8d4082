// A real HTTP server on a free loopback port, for tests that script its answers.
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace lumora {

/// Add the routes, then start().
class LoopbackServer : public httplib::Server {
 public:
  LoopbackServer() : host("http://127.0.0.1:" + std::to_string(bind_to_any_port("127.0.0.1"))) {
    set_keep_alive_max_count(1);
  }
  ~LoopbackServer() override { finish(); }

  void start() {
    thread_ = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
  }

  /// Returns once no route is running any more.
  void finish() {
    stop();
    if (thread_.joinable()) thread_.join();
  }

  const std::string host;

 private:
  std::thread thread_;
};

}  // namespace lumora
