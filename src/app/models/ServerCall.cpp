#include "app/models/ServerCall.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/network/HttpClient.h"
#include "app/network/socket/SocketClient.h"
#include "app/utils/Hooks.h"

namespace lumora {
namespace {

uint64_t gLastCallNumber = 0;
std::optional<uint64_t> gCallBeingAnswered;
/// The first call that went for the player whose store is read now.
uint64_t gFirstCallOfThePlayer = 0;

/// Puts back the number of an outer handler, should a reply be handled within one.
class Answering {
 public:
  explicit Answering(uint64_t number) : outer_(std::exchange(gCallBeingAnswered, number)) {}
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;
  ~Answering() { gCallBeingAnswered = outer_; }

 private:
  std::optional<uint64_t> outer_;
};

}  // namespace

uint64_t lastCallNumber() { return gLastCallNumber; }

std::optional<uint64_t> callBeingAnswered() { return gCallBeingAnswered; }

void beginAnotherPlayer() { gFirstCallOfThePlayer = gLastCallNumber + 1; }

bool answersAnEarlierPlayer() { return gCallBeingAnswered && *gCallBeingAnswered < gFirstCallOfThePlayer; }

SendResult callServerForJson(const Owner& owner, std::string_view method, Json params,
                             std::function<void(int code, const Json& data)> handler, Server server,
                             LostReply lostReply) {
  const auto send = server == Server::kAuth ? &HttpClient::sendAuthServer : &HttpClient::sendPlayerServer;
  auto unwrap = [handler = std::move(handler), number = ++gLastCallNumber](const RequestBase& reply) {
    const Answering answering(number);
    handler(reply.getCode(), reply.getResponseModel());
  };
  return ((*gHttpClient).*send)(&owner, std::move(params), std::move(unwrap), std::string(method), lostReply);
}

SendResult callGameServer(const Owner& owner, std::string_view name, Json params,
                          std::function<void(int code, const Json& data)> handler) {
  auto unwrap = owner.whileAlive([handler = std::move(handler)](const RequestBase& reply) {
    if (handler) handler(reply.getCode(), reply.getResponseModel());
  });
  return gSocketClient->sendGameServer(
      std::make_shared<RequestBase>(std::move(params), std::move(unwrap), std::string(name)));
}

bool JsonForm<WireText>::read(const Json& json, WireText& text) {
  if (!json.isNumber()) return readJson<std::string>(json, text);
  text.assign(json.dump());
  return true;
}

std::string tryLaterText(int code) { return fmt::format("{}({})", kTryLaterText, code); }

void toastFailure(int code, std::initializer_list<FailureText> texts, std::string_view otherwise) {
  // The HTTP client announces a missing reply itself.
  // The failure of a call that went for an earlier player is theirs, and nothing that the next player asked.
  if (code == NetCode::OK || code == Reply::kTransportFailure || answersAnEarlierPlayer()) return;
  const auto own = std::ranges::find(texts, code, &FailureText::code);
  gHooks->app->addToast(std::string(own != texts.end() ? own->text : otherwise));
}

}  // namespace lumora
