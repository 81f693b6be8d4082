#include "devserver/StandIn.h"

#include <fmt/format.h>

#include "base/Settings.h"
#include "devserver/Routes.h"

namespace lumora::devserver {

class StandIn::Impl {
 public:
  Impl(const Clock& clock, const Settings& settings, const Options& options)
      : http(std::in_place, options.port),
        routes(clock, settings, options, fmt::format("http://127.0.0.1:{}", http->port())) {
    http->serve([this](const Routes::Request& request) { return routes.answer(request); });
  }

  ~Impl() {
    routes.faults.stop();
    http.reset();
  }

  /// First made, for its port, and first ended, for its threads.
  std::optional<LoopbackServer> http;
  Routes routes;
};

StandIn::StandIn(const Clock& clock, const Settings& settings, const Options& options)
    : impl_(std::make_unique<Impl>(clock, settings, options)) {}

StandIn::~StandIn() = default;

int StandIn::port() const { return impl_->http->port(); }
std::string StandIn::address() const { return impl_->routes.address; }
std::string StandIn::authUrl() const { return address() + Routes::kAuthPath; }
std::string StandIn::playerUrl() const { return address() + Routes::kPlayerPath; }
std::string StandIn::logUrl() const { return address() + Routes::kLogPath; }
std::string StandIn::sdkAuthUrl() const { return address() + Routes::kSdkAuthPath; }
std::string StandIn::shareUrl() const { return address() + Routes::kSharePath; }

void StandIn::pointAt(Settings& settings) const {
  settings.set("resourceHost", address());
  settings.set("agreementHost", address());
}

std::filesystem::path StandIn::servedDirectory() const { return impl_->routes.servedDirectory; }

bool StandIn::fail(std::string_view method, std::string_view how) {
  const auto fault = Fault::parse(how);
  if (fault) impl_->routes.faults.add(method, *fault);
  return fault.has_value();
}

size_t StandIn::heldReplies() const { return impl_->routes.faults.held(); }
void StandIn::forgetHeldReplies() { impl_->routes.faults.forgetHeld(); }

std::vector<RecordedCall> StandIn::takeRequests() { return impl_->routes.calls.take(); }
std::vector<std::string> StandIn::takeFetches() { return impl_->routes.fetches.take(); }
std::vector<std::string> StandIn::takeLogEvents() { return impl_->routes.logEvents.take(); }

void StandIn::setOnlineRules(std::string rules) { impl_->routes.game.setOnlineRules(std::move(rules)); }

void StandIn::setChannelDocument(Json overrides) { impl_->routes.setChannelDocument(std::move(overrides)); }

Account StandIn::account() {
  Account copy;
  editAccount([&](const Account& account) { copy = account; });
  return copy;
}

void StandIn::editAccount(const std::function<void(Account&)>& edit) { impl_->routes.game.editCurrentAccount(edit); }

}  // namespace lumora::devserver
