/*
 * Runs an HTTP listener and a socket over one Routes object and offers operations for controlling
 * and inspecting it. The listener opens first, since its port is part of every URL; Routes
 * follows, at once or on a background thread. Whatever needs Routes goes through Impl::routes(),
 * which waits for the opening and rethrows its failure, whereas ports and URLs are available
 * without waiting.
 */
#include "devserver/StandIn.h"

#include <future>

#include <fmt/format.h>

#include "app/network/socket/proto/Proto.h"
#include "base/Settings.h"
#include "devserver/Routes.h"
#include "devserver/methods/Methods.h"
#include "devserver/socket/SocketServer.h"

namespace lumora::devserver {

// Handlers and the background task capture `this`, so an Impl must stay where it was made; StandIn
// keeps it behind a pointer.
class StandIn::Impl {
 public:
  Impl(const Clock& clock, const Settings& settings, const Options& options)
      : http(std::in_place, options.port),
        address(fmt::format("http://127.0.0.1:{}", http->port())),
        socket(clock, {protoTexts().socket_c2s, protoTexts().socket_s2c}, options.socketPort) {
    // The edition's messages are the player server's methods, so that both roads share one account.
    for (const auto& entry : customizedMethods()) {
      // The handler outlives the loop, so it captures a copy of the key and not the entry.
      const auto name = entry.first;
      socket.setHandler(std::string(name), [this, name](const SocketCall& call) { return answer(name, call.record); });
    }
    socket.start();
    if (options.opening == Opening::kInBackground) {
      // Settings and options are captured by copy because the caller's may be gone before the
      // thread is done. The clock is captured by reference and has to outlive the server. An
      // exception is kept in the future.
      opened_ = std::async(std::launch::async, [this, &clock, settings, options] { open(clock, settings, options); });
    } else {
      open(clock, settings, options);
      // A future that is already ready lets routes() work the same way for both kinds of opening.
      // A failure in open() above leaves the constructor directly.
      std::promise<void> done;
      done.set_value();
      opened_ = done.get_future();
    }
    // HTTP requests are let in only now that opened_ is set, because routes() needs a valid future
    // to wait on.
    http->serve([this](const Routes::Request& request) {
      if (request.isPost && request.path == kSocketPushPath) return pushOnSocket(request.body);
      return routes().answer(request);
    });
  }

  ~Impl() {
    // wait() does not rethrow a failed opening, as get() would in a destructor; routes_ may be
    // null then. Held replies are stopped next, since listener threads may still be in suffer()
    // with one. The listener ends explicitly, because members are destroyed in reverse order and
    // routes_ would otherwise go while requests still use it.
    opened_.wait();
    if (routes_) routes_->faults.stop();
    http.reset();
  }

  Routes& routes() const {
    // A shared_future can be asked repeatedly and from several threads; after a failed opening
    // each call throws the stored exception again.
    opened_.get();
    return *routes_;
  }

  /// For a developer: {"name": "on_usr_achievement", "data": {"id": 5}} goes to every connection of the socket.
  static constexpr const char* kSocketPushPath = "/socket/push";

  Json answer(std::string_view name, const Json& record) {
    Routes& served = routes();
    served.calls.add({std::string(name), record});
    const Fault fault = served.faults.take(name);
    const Reply reply = fault.kind == Fault::Kind::kCode ? Reply(static_cast<Code>(fault.code))
                                                         : served.game.callAsLastLoggedIn(name, record);
    Json::Object members = reply.data;
    // Set last, so it replaces any "code" in the reply's data. Success becomes 200, and other
    // codes keep their number.
    members["code"] = reply.code == Code::kOk ? kOkCode : static_cast<int>(reply.code);
    return Json(std::move(members));
  }

  /// First made, for its port, and first ended, for its threads.
  std::optional<LoopbackServer> http;
  const std::string address;
  SocketServer socket;

 private:
  Routes::Response pushOnSocket(const std::string& body) {
    const Json request = Json::parse(body).value_or(Json());
    // A body that does not parse has no name here, so nothing is pushed and the answer is 400.
    const auto name = request["name"].string();
    const bool sent = name && socket.push(*name, request["data"]);
    return {.body = Json(Json::Object{{"sent", sent}}).dump(), .status = sent ? HttpExchange::kOk : kBadRequest};
  }

  static constexpr int kBadRequest = 400;
  /// The socket's success code.
  static constexpr int kOkCode = 200;

  void open(const Clock& clock, const Settings& settings, const Options& options) {
    routes_ = std::make_unique<Routes>(clock, settings, options, address);
  }

  // Written once by open() and read only after opened_ is ready, which is why it needs no lock.
  std::unique_ptr<Routes> routes_;
  /// Set once routes_ is, or holds what kept it from being made.
  std::shared_future<void> opened_;
};

StandIn::StandIn(const Clock& clock, const Settings& settings, const Options& options)
    : impl_(std::make_unique<Impl>(clock, settings, options)) {}

StandIn::~StandIn() = default;

void StandIn::waitUntilOpen() const { impl_->routes(); }

int StandIn::port() const { return impl_->http->port(); }
SocketServer& StandIn::socket() const { return impl_->socket; }
std::string StandIn::address() const { return impl_->address; }
std::string StandIn::authUrl() const { return address() + Routes::kAuthPath; }
std::string StandIn::playerUrl() const { return address() + Routes::kPlayerPath; }
std::string StandIn::logUrl() const { return address() + Routes::kLogPath; }
std::string StandIn::sdkAuthUrl() const { return address() + Routes::kSdkAuthPath; }
std::string StandIn::shareUrl() const { return address() + Routes::kSharePath; }

// Sets just the two hosts; the login, log and SDK addresses reach the game through the channel
// document.
void StandIn::pointAt(Settings& settings) const {
  settings.set("resourceHost", address());
  settings.set("agreementHost", address());
}

std::filesystem::path StandIn::servedDirectory() const { return impl_->routes().servedDirectory; }

bool StandIn::fail(std::string_view method, std::string_view how) {
  const auto fault = Fault::parse(how);
  // A text that does not parse returns false without waiting for the opening.
  if (fault) impl_->routes().faults.add(method, *fault);
  return fault.has_value();
}

bool StandIn::failUntilLifted(std::string_view method, std::string_view how) {
  const auto fault = Fault::parse(how);
  if (fault) impl_->routes().faults.keep(method, *fault);
  return fault.has_value();
}

void StandIn::lift(std::string_view method) { impl_->routes().faults.lift(method); }

size_t StandIn::heldReplies() const { return impl_->routes().faults.held(); }
void StandIn::forgetHeldReplies() { impl_->routes().faults.forgetHeld(); }

std::vector<RecordedCall> StandIn::takeRequests() { return impl_->routes().calls.take(); }
std::vector<std::string> StandIn::takeFetches() { return impl_->routes().fetches.take(); }
std::vector<std::string> StandIn::takeLogEvents() { return impl_->routes().logEvents.take(); }

void StandIn::setOnlineRules(std::string rules) { impl_->routes().game.setOnlineRules(std::move(rules)); }

void StandIn::setChannelDocument(Json overrides) { impl_->routes().setChannelDocument(std::move(overrides)); }

Json StandIn::answerSocketMessage(std::string_view name, const Json& record) { return impl_->answer(name, record); }

Account StandIn::account() {
  Account copy;
  // Copies inside the edit callback, so the caller gets its own snapshot of the account that an
  // edit would change.
  editAccount([&](const Account& account) { copy = account; });
  return copy;
}

void StandIn::editAccount(const std::function<void(Account&)>& edit) { impl_->routes().game.editCurrentAccount(edit); }

}  // namespace lumora::devserver
