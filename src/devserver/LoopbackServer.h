// HTTP on a loopback port, reduced to one function from request to response.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace lumora::devserver {

struct HttpExchange {
  static constexpr int kOk = 200;
  static constexpr int kNotFound = 404;

  struct Request {
    bool isPost = false;
    /// Decoded, without the query.
    std::string path;
    std::string body;
  };

  struct Response {
    std::string body;
    std::string contentType = "application/json";
    int status = kOk;
    /// Breaks the connection in place of an answer.
    bool dropped = false;
  };
};

class LoopbackServer {
 public:
  /// Called from several threads at once.
  using Handler = std::function<HttpExchange::Response(const HttpExchange::Request&)>;

  /// Takes the port, 0 for a free one, or throws.
  explicit LoopbackServer(int port);
  /// Waits for the handlers that are running.
  ~LoopbackServer();

  int port() const { return port_; }
  void serve(Handler handler);

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread listener_;
};

}  // namespace lumora::devserver
