#include "app/network/HttpClient.h"

#include <algorithm>

#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/Utils.h"
#include "app/utils/ZyTime.h"
#include "base/Crypto.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/net/HttpService.h"

namespace lumora {
namespace {

constexpr Key<Json> kHostSession{"kHostSession"};
constexpr std::string_view kAuthMethod = "auth";
/// The steps of a login chain after its "auth", each sent from the reply to the one before.
constexpr std::pair<std::string_view, std::string_view> kChainSteps[] = {
    {kAuthMethod, "switch"}, {"switch", "getData"}, {"switch", "updateData"}};
constexpr int kReplyDumpDepth = 10;

bool followsInChain(std::string_view step, std::string_view next) {
  return std::ranges::find(kChainSteps, std::pair(step, next)) != std::end(kChainSteps);
}

HttpRequest postOf(std::string url, std::string body, std::string_view contentType) {
  HttpRequest request{.method = HttpMethod::kPost, .url = std::move(url), .body = std::move(body)};
  request.stallTimeout = runtime().settings["replyTimeout"].number().value_or(request.stallTimeout);
  if (!contentType.empty()) request.headers.emplace_back("Content-type", contentType);
  return request;
}

RequestBase::Callback tiedTo(const Owner* owner, RequestBase::Callback callback) {
  if (!callback) return nullptr;
  return owner->whileAlive(std::move(callback));
}

void logBody(const Json& body) {
  if (GameLog::ifEnabled()) print_http("{}", maskSecrets(body).dump());
}

/// A reply may have lain unread while the game was paused or the machine slept. Its time would then pass for a moved
/// clock, and the tamper guard would stop saving.
Reply withoutStaleTime(Reply reply, int64_t sentAt) {
  const int64_t tolerance = runtime().settings["clockChangeTolerance"].integer().value_or(0);
  if (runtime().clock.seconds() - sentAt > tolerance / 2) reply.D.erase("svrTp");
  return reply;
}

std::string shareEndpoint() {
  const std::string endpoint = runtime().settings.text("shareEndpoint");
  return endpoint.empty() ? hostSetting("resourceHost") + "/x/gapp/nlx-share" : endpoint;
}

}  // namespace

struct HttpClient::Call {
  RequestBase requester;
  int64_t number;
  /// The login chain that it is a step of.
  std::optional<int64_t> chain;
  /// By the device's clock.
  int64_t sentAt = runtime().clock.seconds();
};

SendResult HttpClient::sendPlayerServer(const Owner* owner, Json params, Callback callback, std::string name,
                                        LostReply lostReply) {
  return sendEnveloped(PlayerUrl, owner, std::move(params), std::move(callback), std::move(name), lostReply);
}

SendResult HttpClient::sendAuthServer(const Owner* owner, Json params, Callback callback, std::string name,
                                      LostReply lostReply) {
  return sendEnveloped(gLaunch->LaunchUserUrl, owner, std::move(params), std::move(callback), std::move(name),
                       lostReply);
}

SendResult HttpClient::sendEnveloped(const std::string& url, const Owner* owner, Json params, Callback callback,
                                     std::string name, LostReply lostReply) {
  if (url.empty() || name.empty()) return SendResult::refused();
  if (params.isNull()) params = Json::Object{};
  const Json body = Json::Object{{"F", name}, {"D", params}};
  const Json header = Json::Object{{"session", getValue(kHostSession, "")}, {"key", std::to_string(lastNumber_ + 1)}};
  logBody(body);
  post(postOf(url, sealEnvelope(body, ZyTime::GetCurrentTime(), header), kEnvelopeContentType),
       {std::move(params), tiedTo(owner, std::move(callback)), std::move(name), lostReply});
  return {};
}

SendResult HttpClient::sendLogServer(const Owner* owner, const LogPackage& package, Callback callback,
                                     std::string name) {
  if (gLaunch->LaunchLogUrl.empty() || name.empty()) return SendResult::refused();
  const Json body = package.toJson();
  logBody(body);
  post(postOf(gLaunch->LaunchLogUrl, sealEnvelope(body, ZyTime::GetCurrentTime()), kEnvelopeContentType),
       {body, tiedTo(owner, std::move(callback)), std::move(name)});
  return {};
}

SendResult HttpClient::sendSdkAuthServer(const Owner* owner, const SdkAuthRequest& request, Callback callback,
                                         std::string name) {
  if (gLaunch->LaunchSdkAuthUrl.empty() || name.empty()) return SendResult::refused();
  Json body = Json::Object{};
  const auto add = [&](std::string_view key, const std::optional<std::string>& value) {
    if (value) body.set(key, *value);
  };
  add("ticket", request.ticket);
  add("platform", request.platform);
  add("app_id", request.appId);
  add("svr_ticket", request.svrTicket);

  const int64_t tp = ZyTime::GetCurrentTime();
  const std::string bodyText = body.dump();
  const std::string sign =
      md5Hex(fmt::format("{}{}{}{}", request.authType, bodyText, tp, runtime().settings.text("sdkAuthSalt")));
  const Json message = Json::Object{{"tp", tp}, {"t", request.authType}, {"body", bodyText}, {"sign", sign}};
  post(postOf(gLaunch->LaunchSdkAuthUrl, message.dump(), /*contentType=*/{}),
       {message, tiedTo(owner, std::move(callback)), std::move(name)});
  return {};
}

SendResult HttpClient::sendSdkShareServer(const Owner* owner, const std::map<std::string, std::string>& form,
                                          std::function<void(const Json&)> callback) {
  std::vector<std::string> pairs;
  pairs.reserve(form.size());
  for (const auto& [name, value] : form) pairs.push_back(fmt::format("{}={}", name, percentEncode(value)));

  const auto onFinished = [callback = std::move(callback)](const HttpResponse& response) {
    const auto logError = [](const std::string& error) { printError("Share Error: " + error); };
    std::optional<Json> reply;
    if (std::string error; !isGoodStatus(response.status)) {
      printError(fmt::format("Error:statusCode {} {}", response.status, response.error));
    } else if (reply = Json::parse(response.body, &error); !reply) {
      logError(error);
    }
    utils::tryCatch([&] { callback(reply.value_or(nullptr)); }, logError);
  };
  HttpService::current().send(*owner, postOf(shareEndpoint(), join(pairs, "&"), "application/x-www-form-urlencoded"),
                              onFinished);
  return {};
}

void HttpClient::setSession(const Json& id) { setValue(kHostSession, id); }

void HttpClient::post(HttpRequest request, RequestBase requester) {
  Call call{std::move(requester), ++lastNumber_};
  joinChain(call);
  print_http("----> {} {} at {} to {}", call.number, call.requester.getName(), call.sentAt, request.url);
  HttpService::current().send(owner_, std::move(request), [this, call = std::move(call)](const HttpResponse& response) {
    // 4 is the ready state of a request that is done.
    if (!isGoodStatus(response.status))
      print_http("error: readyState:4, statusCode:{} {}", response.status, response.error);
    onRequestFinished(call, response.status,
                      withoutStaleTime(Reply::fromHttp(response.status, response.body), call.sentAt));
  });
}

void HttpClient::joinChain(Call& call) {
  const std::string& name = call.requester.getName();
  if (chainStep_ && followsInChain(*chainStep_, name)) {
    chain_->lastStep = call.number;
  } else if (name == kAuthMethod) {
    if (chain_) print_http("login {} given up for a newer one", chain_->id);
    chain_ = Chain{.id = ++lastChain_, .lastStep = call.number};
  } else {
    return;
  }
  call.chain = chain_->id;
}

bool HttpClient::isGivenUp(const Call& call) const {
  if (!call.chain || *call.chain == lastChain_) return false;
  print_http("<---- {} {} dropped: its login has been given up", call.number, call.requester.getName());
  return true;
}

void HttpClient::onRequestFinished(const Call& call, int status, const Reply& reply) {
  // A late reply of an older login would put its session back and go on with its next step beside the newer login.
  if (isGivenUp(call)) return;
  // Before the callback, so that a request sent from inside it carries the new session.
  if (reply.E == Reply::kSuccess && !reply.D["session"].isNull()) setSession(reply.D["session"]);

  // Decided as the reply comes in, also when a developer's delay holds its handling back. While a login goes on, it
  // brings a new session of its own; an expired reply to one of its steps, or to any "auth", would otherwise call a
  // server that turns the login down in an endless loop.
  const bool renews = reply.E == Reply::kSessionExpired && call.requester.getName() != kAuthMethod && !chain_;

  if (const double delay = runtime().kIsRelease ? 0 : getValue(kTestNetDelay); delay > 0) {
    runtime().scheduler.after(owner_, delay, [=, this] { deliver(call, status, reply); });
  } else {
    deliver(call, status, reply);
  }
  if (renews) renewSession();
}

void HttpClient::deliver(Call call, int status, const Reply& reply) {
  if (isGivenUp(call)) return;
  const std::string& name = call.requester.getName();
  print_http("<---- {} {} at {} status {} E {}", call.number, name, runtime().clock.seconds(), status, reply.E);
  dump(reply.D, name, kReplyDumpDepth);
  if (call.chain) chainStep_ = name;
  call.requester.handleResponse(reply);
  chainStep_.reset();
  // A step that has sent no next one ends the chain, whether it failed, was refused, lost its reply or completed it.
  if (call.chain && chain_ && chain_->id == *call.chain && chain_->lastStep == call.number) chain_.reset();
}

void HttpClient::giveUpLogin() {
  if (!chain_) return;
  print_http("login {} given up", chain_->id);
  chain_.reset();
  ++lastChain_;
}

void HttpClient::renewSession() {
  print_http("连接超时，需要重新授权");
  runtime().errors.guard([] { gHooks->models->requestAuth(); });
}

}  // namespace lumora
