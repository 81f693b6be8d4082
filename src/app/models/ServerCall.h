// A call to a server as the models make it: the reply is decoded into a struct, and ends with its owner.
//
//     return callServer<Grant>(*this, "newRecvRd", {}, [this](const Answer<Grant>& answer) {
//       if (answer.ok()) ...
//       toastFailure(answer.code, {{709, "新人专属红包已经领取过"}}, kCannotClaimText);
//       sendMsg(EVENT_RESPONSE_RECV_REG_RW, answer);
//     });
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/models/CallOrder.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"
#include "base/Event.h"
#include "base/JsonFields.h"
#include "base/Owner.h"
#include "common/Envelope.h"

namespace lumora {

struct NoData {
  static void fields(auto&, auto&&) {}
};

/// A reply, and the payload of the event that announces it. Fields that the reply lacks hold their defaults.
template <class Data = NoData>
struct Answer {
  int code = 0;
  Data data{};

  bool ok() const { return code == NetCode::OK; }
};

enum class Server { kPlayer, kAuth };

/// Null `params` are sent as an empty record. The handler is never called when the call could not be sent.
/// Each call is numbered as it goes, and its handler runs with that number as `callBeingAnswered()`.
SendResult callServerForJson(const Owner& owner, std::string_view method, Json params,
                             std::function<void(int code, const Json& data)> handler, Server server,
                             LostReply lostReply = LostReply::kTold);

namespace detail {
template <class Data, class Handler>
auto decodedFor(Handler handler) {
  return [handler = std::move(handler)](int code, const Json& data) mutable {
    handler(Answer<Data>{code, fromJsonOr<Data>(data)});
  };
}
}  // namespace detail

template <class Data = NoData, class Handler>
SendResult callServer(const Owner& owner, std::string_view method, Json params, Handler handler,
                      Server server = Server::kPlayer) {
  return callServerForJson(owner, method, std::move(params), detail::decodedFor<Data>(std::move(handler)), server);
}

/// The same to the player server. A quiet call shows no toast when its reply is lost: one that the game makes of its
/// own accord, one behind a failure that the player has been told already, one whose handler tells it itself.
template <class Data = NoData, class Handler>
SendResult callServer(const Owner& owner, std::string_view method, Json params, Handler handler, LostReply lostReply) {
  return callServerForJson(owner, method, std::move(params), detail::decodedFor<Data>(std::move(handler)),
                           Server::kPlayer, lostReply);
}

/// A request to the game server over its socket, answered with its response record. While the socket is not
/// connected, which in this game it never is, it is refused with "网络未连接无法请求" and never answered.
SendResult callGameServer(const Owner& owner, std::string_view name, Json params,
                          std::function<void(int code, const Json& data)> handler);

/// Why a request of which only one may be on its way is not sent again.
inline constexpr std::string_view kStillOnItsWayText = "上次联网请求尚未结束";

/// The in-flight mark of a request of which only one may be on its way.
class SingleCall : public Owner {
 public:
  bool inFlight() const { return inFlight_; }

  /// Refused while the last call is unanswered. The mark is gone before the handler runs.
  template <class Data = NoData, class Handler>
  SendResult send(std::string_view method, Json params, Handler handler) {
    if (inFlight_) return {false, kStillOnItsWayText};
    auto release = [this, handler = std::move(handler)](Answer<Data> answer) mutable {
      inFlight_ = false;
      handler(std::move(answer));
    };
    const SendResult sent = callServer<Data>(*this, method, std::move(params), std::move(release));
    inFlight_ = static_cast<bool>(sent);
    return sent;
  }

 private:
  bool inFlight_ = false;
};

/// A field whose absence means something, so that it must be told apart from nonsense.
template <class T>
struct Stated {
  std::optional<T> value;
  /// False when the field is there but of another type: what is held should then stay.
  bool readable = true;
};

template <class T>
struct JsonForm<Stated<T>> {
  static bool read(const Json& json, Stated<T>& field) {
    field.value = fromJson<T>(json);
    field.readable = field.value || json.isNull();
    return true;
  }
};

/// The same, named with the kind of its number: `field("ct", asWhole(self.registerTime))`.
template <class T, Bound kind>
struct JsonForm<BoundedField<Stated<T>, kind>> {
  static bool read(const Json& json, BoundedField<Stated<T>, kind>& field) {
    T inner{};
    const bool read = detail::readBounded<kind>(json, inner);
    field.value.value = read ? std::optional(inner) : std::nullopt;
    field.value.readable = read || json.isNull();
    return true;
  }
};

/// A code or an order number, which a server may write as a text or as a number.
struct WireText : std::string {};

template <>
struct JsonForm<WireText> {
  static bool read(const Json& json, WireText& text);
};

struct FailureText {
  int code;
  std::string_view text;
};

inline constexpr std::string_view kCannotClaimText = "网络处理异常，无法领取奖励";
inline constexpr std::string_view kTryLaterText = "网络处理异常，请稍后再试";
/// kTryLaterText with the code in brackets.
std::string tryLaterText(int code);

/// Shows the text of a failure code, or else `otherwise`. Success and a missing reply show nothing.
void toastFailure(int code, std::initializer_list<FailureText> texts, std::string_view otherwise);

}  // namespace lumora
