// HTTP requests that run beside the frame loop and complete on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "base/Service.h"

namespace lumora {

enum class HttpMethod { kGet, kPost };

struct HttpRequest {
  static constexpr size_t kDefaultMaxBytes = size_t{16} << 20;

  HttpMethod method = HttpMethod::kGet;
  /// http or https; anything else fails without touching the network.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// Seconds of real time allowed for connecting, and for a stretch in which not a byte moves either way.
  double connectTimeout = 10;
  double stallTimeout = 20;
  size_t maxBytes = kDefaultMaxBytes;
  /// Called from poll() when more of the body has arrived. `total` is 0 while unknown.
  std::function<void(size_t received, size_t total)> onProgress;
};

enum class HttpFailure { kNone, kBadRequest, kConnection, kTimeout, kTooLarge };

struct HttpResponse {
  HttpFailure failure = HttpFailure::kNone;
  /// 0 after a failure.
  int status = 0;
  std::string body;
  /// What went wrong, for the log.
  std::string error;

  /// A whole reply with a 2xx status.
  bool ok() const { return status >= 200 && status < 300; }
};

enum class HttpRequestId : uint64_t { kNone };

class HttpService : public Service<HttpService> {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  HttpService();
  ~HttpService();

  /// `done` runs exactly once, from a later poll(), unless the request is cancelled or its owner has gone by then.
  /// A request that has lost its owner still reaches the server.
  HttpRequestId send(const Owner& owner, HttpRequest request, Completion done);
  HttpRequestId get(const Owner& owner, std::string url, Completion done);
  void cancel(HttpRequestId id);

  /// Moves the transfers on and completes the finished ones in the order of sending. The engine calls this every
  /// frame, also while it is paused. Posts to this machine go out one after the other, since a local server would get
  /// a frame's posts in the same instant and apply them in any order.
  void poll();
  /// Requests that have not been completed yet.
  size_t inFlight() const { return transfers_.size(); }

  /// Blocks until every transfer has ended or the seconds have passed, completing none: the next poll() does. The
  /// requests go one after the other, so on a virtual clock a server sees the same order in every run, and every reply
  /// takes exactly one frame.
  void waitForReplies(double limit = std::numeric_limits<double>::infinity());
  /// Blocks and polls until nothing is on its way, including the requests that completions send.
  void waitUntilIdle();

  /// The waits above do not wait for as many replies as this function says a server is keeping back until later.
  void setHeldReplies(std::function<size_t()> count) { heldReplies_ = std::move(count); }

 private:
  struct Transfer;
  struct Connections;

  void openWaiting();
  void open(Transfer& transfer);
  void pump();
  void finish(Transfer& transfer, HttpFailure failure, std::string error);
  bool isAwaitingReply() const;

  /// Outlives the connections that curl keeps in `multi_`.
  std::unique_ptr<Connections> connections_;
  void* multi_ = nullptr;
  std::vector<std::shared_ptr<Transfer>> transfers_;
  std::vector<std::shared_ptr<Transfer>> polled_;
  std::function<size_t()> heldReplies_;
  uint64_t lastId_ = 0;
};

}  // namespace lumora
