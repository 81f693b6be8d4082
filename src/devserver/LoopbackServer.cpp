#include "devserver/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace lumora::devserver {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// A delayed reply keeps one of them waiting.
constexpr size_t kThreads = 16;
constexpr size_t kLargestRequest = 1 << 20;

void send(HttpExchange::Response answer, httplib::Response& response) {
  if (answer.dropped) {
    response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  response.status = answer.status;
  response.body = std::move(answer.body);
  response.set_header("Content-Type", answer.contentType);
}

}  // namespace

LoopbackServer::LoopbackServer(int port) : server_(std::make_unique<httplib::Server>()) {
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server_->set_tcp_nodelay(true);
  // An idle connection would make the end of the program wait for its time-out.
  server_->set_keep_alive_max_count(1);
  server_->set_payload_max_length(kLargestRequest);

  // The library's own options would let a second server share the port.
  const auto listening = std::make_shared<socket_t>();
  server_->set_socket_options([listening](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    *listening = socket;
  });
  port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
  if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
  // With the library's queue of five, the sixth connection of a burst is tried again a whole second later.
  listen(*listening, SOMAXCONN);
}

LoopbackServer::~LoopbackServer() {
  if (!listener_.joinable()) return;
  server_->stop();
  listener_.join();
}

void LoopbackServer::serve(Handler handler) {
  const auto route = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    send(handler({request.method == "POST", request.path, request.body}), response);
  };
  server_->Get(".*", route).Post(".*", route);
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that came before this would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace lumora::devserver
