#include "engine/net/HttpService.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Runtime.h"
#include "base/Text.h"

namespace lumora {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMs = 5;
// Transfers move only once a frame, so each turn must be able to take a lot.
constexpr long kReceiveBufferBytes = 256 * 1024;

double secondsSince(RealClock::time_point then) {
  return std::chrono::duration<double>(RealClock::now() - then).count();
}

bool isLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
  const std::string host = toLower(text);
  curl_free(text);
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

bool isWellFormed(const HttpRequest& request) {
  const auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
  return isWebAddress(request.url) && std::ranges::none_of(request.headers, [&](const auto& header) {
           return breaksLine(header.first) || breaksLine(header.second);
         });
}

/// Every byte that the connection has carried either way, headers and partial lines included, as the system counts
/// them; 0 when it cannot tell.
uint64_t bytesOnTheWire(curl_socket_t socket) {
  if (socket == CURL_SOCKET_BAD) return 0;
  tcp_info info{};
  socklen_t size = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
  return info.tcpi_bytes_received + info.tcpi_bytes_acked;
}

HttpFailure failureOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpFailure::kNone;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::kTimeout;
    case CURLE_WRITE_ERROR:
      return HttpFailure::kTooLarge;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpFailure::kBadRequest;
    default:
      return HttpFailure::kConnection;
  }
}

}  // namespace

/// The sockets of curl's connections, so that a kept connection that has heard something unasked is not reused: a
/// server that answers twice would have its second copy read as the answer to the next request.
struct HttpService::Connections {
  static int close(void* self, curl_socket_t socket) {
    std::erase(static_cast<Connections*>(self)->sockets, socket);
    return ::close(socket);
  }

  /// The socket of the connection between the two ports, new or kept.
  curl_socket_t between(int localPort, int peerPort) const {
    const auto portOf = [](int (*name)(int, sockaddr*, socklen_t*), curl_socket_t socket) {
      sockaddr_storage address{};
      socklen_t size = sizeof address;
      if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
      return static_cast<int>(ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                                                  : reinterpret_cast<sockaddr_in&>(address).sin_port));
    };
    const auto found = std::ranges::find_if(sockets, [&](curl_socket_t socket) {
      return portOf(getsockname, socket) == localPort && portOf(getpeername, socket) == peerPort;
    });
    return found == sockets.end() ? CURL_SOCKET_BAD : *found;
  }

  /// Ends the idle connections on which anything has arrived, a close included. curl finds them ended when it looks
  /// for one to reuse, and connects anew.
  void dropStale(const std::vector<curl_socket_t>& busy) const {
    for (const curl_socket_t socket : sockets) {
      pollfd heard{.fd = socket, .events = POLLIN};
      if (std::ranges::find(busy, socket) != busy.end() || ::poll(&heard, 1, 0) <= 0) continue;
      ::shutdown(socket, SHUT_RDWR);
      std::array<char, 4096> unasked{};
      while (::recv(socket, unasked.data(), unasked.size(), MSG_DONTWAIT) > 0) {
      }
    }
  }

  std::vector<curl_socket_t> sockets;
};

struct HttpService::Transfer {
  ~Transfer() { close(); }

  void open(CURLM* into, Connections& connections) {
    if (easy || ended) return;
    multi = into;
    lastMove = RealClock::now();
    easy = curl_easy_init();
    this->connections = &connections;
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Transfer::openSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &Connections::close);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, &connections);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Transfer::connected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     toLower(request.url).starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (isLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.method == HttpMethod::kPost) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
      // When a reused connection dies unanswered, curl sends the request again; a purchase must not be made twice.
      curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
      curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
      std::string line = name;
      line.append(": ").append(value);
      headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_multi_add_handle(multi, easy);
  }

  void close() {
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(std::exchange(headers, nullptr));
    socket = CURL_SOCKET_BAD;
    sockets.clear();
  }

  static curl_socket_t openSocket(void* self, curlsocktype, curl_sockaddr* address) {
    auto& transfer = *static_cast<Transfer*>(self);
    const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
    if (socket == CURL_SOCKET_BAD) return socket;
    transfer.connections->sockets.push_back(socket);
    transfer.sockets.push_back(socket);
    return socket;
  }

  /// Called once the connection is there, new or kept, before the request goes out.
  static int connected(void* self, char*, char*, int peerPort, int localPort) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.socket = transfer.connections->between(localPort, peerPort);
    if (transfer.socket != CURL_SOCKET_BAD) transfer.sockets.push_back(transfer.socket);
    return CURL_PREREQFUNC_OK;
  }

  static size_t receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.response.body.size() + count > transfer.request.maxBytes) return 0;
    transfer.response.body.append(bytes, count);
    transfer.total = static_cast<size_t>(std::max<curl_off_t>(0, transfer.info(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)));
    return count;
  }

  curl_off_t info(CURLINFO what) const {
    curl_off_t value = 0;
    curl_easy_getinfo(easy, what, &value);
    return value;
  }

  /// Connecting has a limit of its own; the stall limit counts from there. Any byte either way ends a silence: a
  /// status line that trickles in is no more silent than a body that does.
  bool hasStalled() {
    const uint64_t moved = bytesOnTheWire(socket) + static_cast<uint64_t>(info(CURLINFO_SIZE_DOWNLOAD_T)) +
                           static_cast<uint64_t>(info(CURLINFO_SIZE_UPLOAD_T));
    if (info(CURLINFO_PRETRANSFER_TIME_T) == 0 || std::exchange(movedBytes, moved) != moved)
      lastMove = RealClock::now();
    return secondsSince(lastMove) > request.stallTimeout;
  }

  void reportProgress() {
    const size_t received = response.body.size();
    if (received <= reportedBytes || !request.onProgress || !owner.active()) return;
    reportedBytes = received;
    request.onProgress(received, total);
  }

  HttpRequestId id{};
  Lifetime owner;
  HttpRequest request;
  Completion done;
  HttpResponse response;
  bool takesTurns = false;
  bool ended = false;
  bool cancelled = false;

  CURLM* multi = nullptr;
  /// Null unless the transfer is under way.
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  Connections* connections = nullptr;
  /// The connection's, once it is there.
  curl_socket_t socket = CURL_SOCKET_BAD;
  /// Every socket that the transfer has opened or taken over, connecting or connected.
  std::vector<curl_socket_t> sockets;
  size_t total = 0;
  size_t reportedBytes = 0;
  uint64_t movedBytes = 0;
  RealClock::time_point lastMove;
};

HttpService::HttpService() : connections_(std::make_unique<Connections>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpService::~HttpService() {
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

HttpRequestId HttpService::send(const Owner& owner, HttpRequest request, Completion done) {
  Transfer& transfer = *transfers_.emplace_back(std::make_shared<Transfer>());
  transfer.id = HttpRequestId{++lastId_};
  transfer.owner = owner.lifetime();
  transfer.request = std::move(request);
  transfer.done = std::move(done);
  transfer.takesTurns = transfer.request.method == HttpMethod::kPost && isLoopback(transfer.request.url);
  if (!isWellFormed(transfer.request)) {
    finish(transfer, HttpFailure::kBadRequest, "not a valid http or https request");
  }
  return transfer.id;
}

HttpRequestId HttpService::get(const Owner& owner, std::string url, Completion done) {
  return send(owner, {.url = std::move(url)}, std::move(done));
}

void HttpService::cancel(HttpRequestId id) {
  const auto found = std::ranges::find(transfers_, id, &Transfer::id);
  if (found == transfers_.end()) return;
  (*found)->cancelled = true;
  (*found)->close();
  transfers_.erase(found);
}

void HttpService::poll() {
  if (transfers_.empty()) return;
  pump();
  openWaiting();
  // Callbacks send and cancel, so they run over a copy of the list.
  auto batch = std::move(polled_);
  batch = transfers_;
  for (const auto& transfer : batch) {
    if (!transfer->cancelled) runtime().errors.guard([&] { transfer->reportProgress(); });
    if (transfer->cancelled || !transfer->ended) continue;
    cancel(transfer->id);
    if (transfer->done && transfer->owner.active()) runtime().errors.guard([&] { transfer->done(transfer->response); });
  }
  batch.clear();
  polled_ = std::move(batch);
}

void HttpService::waitForReplies(double limit) {
  const auto start = RealClock::now();
  for (const auto& transfer : transfers_) {
    open(*transfer);
    for (pump(); isAwaitingReply(); pump()) {
      if (secondsSince(start) > limit) return;
      curl_multi_poll(multi_, nullptr, 0, kWaitSliceMs, nullptr);
    }
  }
}

void HttpService::waitUntilIdle() {
  for (waitForReplies(); std::ranges::any_of(transfers_, &Transfer::ended); waitForReplies()) poll();
}

void HttpService::openWaiting() {
  bool isTurnTaken = false;
  for (const auto& transfer : transfers_) {
    if (transfer->ended || (transfer->takesTurns && std::exchange(isTurnTaken, true))) continue;
    open(*transfer);
  }
  pump();
}

void HttpService::open(Transfer& transfer) {
  if (transfer.easy || transfer.ended) return;
  std::vector<curl_socket_t> busy;
  for (const auto& running : transfers_) {
    if (running->easy) busy.insert(busy.end(), running->sockets.begin(), running->sockets.end());
  }
  connections_->dropStale(busy);
  transfer.open(multi_, *connections_);
}

void HttpService::pump() {
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    finish(*transfer, failureOf(message->data.result), curl_easy_strerror(message->data.result));
  }
  for (const auto& transfer : transfers_) {
    if (transfer->easy && transfer->hasStalled())
      finish(*transfer, HttpFailure::kTimeout, "the server stopped answering");
  }
}

void HttpService::finish(Transfer& transfer, HttpFailure failure, std::string error) {
  if (failure == HttpFailure::kNone) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
  } else {
    transfer.response = {.failure = failure, .error = std::move(error)};
  }
  transfer.ended = true;
  transfer.close();
}

bool HttpService::isAwaitingReply() const {
  const size_t running =
      std::ranges::count_if(transfers_, [](const auto& transfer) { return transfer->easy != nullptr; });
  return running > 0 && running > (heldReplies_ ? heldReplies_() : 0);
}

}  // namespace lumora
