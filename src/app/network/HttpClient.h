// The one object through which the game speaks to its servers.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/network/RequestBase.h"
#include "base/Owner.h"
#include "base/Service.h"

namespace lumora {

struct HttpRequest;

struct SdkAuthRequest {
  int authType = 0;
  std::optional<std::string> ticket;
  std::optional<std::string> platform;
  std::optional<std::string> appId;
  std::optional<std::string> svrTicket;
};

/// A callback is called once, also after a transport failure, unless its owner has gone by then. Nothing is retried
/// or queued: a repeated request could pay or charge twice.
class HttpClient : public Service<HttpClient> {
 public:
  using Callback = RequestBase::Callback;

  /// `name` is the server method; `{}` stands for no parameters.
  SendResult sendPlayerServer(const Owner* owner, Json params, Callback callback, std::string name,
                              LostReply lostReply = LostReply::kTold);
  SendResult sendAuthServer(const Owner* owner, Json params, Callback callback, std::string name,
                            LostReply lostReply = LostReply::kTold);
  /// For these two the name is not sent.
  SendResult sendLogServer(const Owner* owner, const LogPackage& package, Callback callback, std::string name);
  SendResult sendSdkAuthServer(const Owner* owner, const SdkAuthRequest& request, Callback callback, std::string name);
  /// Posts a form to the publishing platform. The callback gets the decoded reply, or null after any failure.
  SendResult sendSdkShareServer(const Owner* owner, const std::map<std::string, std::string>& form,
                                std::function<void(const Json& reply)> callback);

  /// Today's servers have neither the old login nor the game server's calls, nor schema messages: these refuse.
  SendResult sendLoginServer(const RequestBase&) { return {false}; }
  SendResult sendGameServer(const RequestBase&) { return {false}; }
  SendResult send_proto_request(const RequestBase&) { return {false, "晴川小筑不支持proto通讯"}; }

  /// The server's session id, kept across runs in the JSON type in which it was handed out. Null forgets it.
  void setSession(const Json& id);

  /// Drops the late replies of the login chain under way, if any: a newer login is about to replace it.
  void giveUpLogin();
  bool isLoginUnderWay() const { return chain_.has_value(); }

  /// The player server's address; empty until the authorisation has named it.
  std::string PlayerUrl;

 private:
  struct Call;

  SendResult sendEnveloped(const std::string& url, const Owner* owner, Json params, Callback callback, std::string name,
                           LostReply lostReply);
  void post(HttpRequest request, RequestBase requester);
  void onRequestFinished(const Call& call, int status, const Reply& reply);
  void deliver(Call call, int status, const Reply& reply);
  void renewSession();
  void joinChain(Call& call);
  /// Whether the call belongs to a login chain that a newer one has replaced.
  bool isGivenUp(const Call& call) const;

  /// Counts the requests of this run.
  int64_t lastNumber_ = 0;
  /// The login chain under way: "auth", then "switch", then "getData" or "updateData", each step sent from the reply
  /// to the one before. It ends with the step whose reply sends no next one. An "auth" sent from anywhere else starts
  /// a new chain and gives up the one before, whose late replies are then dropped unread.
  struct Chain {
    int64_t id = 0;
    /// The number of its latest step.
    int64_t lastStep = 0;
  };
  std::optional<Chain> chain_;
  int64_t lastChain_ = 0;
  /// While the reply to a step of the chain under way is handled: that step, so that the next step sent meanwhile
  /// is known as one of the chain.
  std::optional<std::string> chainStep_;
  Owner owner_;
};

inline constexpr Global<HttpClient> gHttpClient;

}  // namespace lumora
