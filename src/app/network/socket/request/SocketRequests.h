// The requests of the game server's protocol: each fixes its message name and hands its model over as the record.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/SocketMessages.h"
#include "app/network/RequestBase.h"

namespace lumora {

/// A request whose default message name is `DefaultName`; a name given to the constructor wins.
template <const std::string_view& DefaultName>
class SocketRequest : public RequestBase {
 public:
  static constexpr std::string_view kDefaultName = DefaultName;

  explicit SocketRequest(Json requestModel, Callback callback = {}, std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(std::string(DefaultName))) {}
};

using RequestHallOnlineNum = SocketRequest<EVENT_RESPONSE_HALL_ONLINE_NUM>;
using RequestChange = SocketRequest<REQUEST_SEAT_CHANGE>;
using RequestChat = SocketRequest<REQUEST_SEAT_CHAT>;
using RequestConfirmLose = SocketRequest<REQUEST_SEAT_CONFIRM_LOSE>;
using RequestEnter = SocketRequest<REQUEST_SEAT_ENTER>;
using RequestForceLeave = SocketRequest<REQUEST_SEAT_FORCE_LEAVE>;
using RequestHost = SocketRequest<REQUEST_SEAT_HOST>;
using RequestLack = SocketRequest<REQUEST_SEAT_LACK>;
using RequestLeave = SocketRequest<REQUEST_SEAT_LEAVE>;
using RequestNohost = SocketRequest<REQUEST_SEAT_NOHOST>;
using RequestReady = SocketRequest<REQUEST_SEAT_READY>;
using RequestRestore = SocketRequest<REQUEST_SEAT_RESTORE>;
using RequestSettle = SocketRequest<REQUEST_SEAT_SETTLE>;
using RequestEvent = SocketRequest<REQUEST_EVENT>;
using RequestEventCount = SocketRequest<REQUEST_EVENT_COUNT>;
using RequestConnectEntry = SocketRequest<REQUEST_CONNECT_ENTRY>;
using RequestLogin = SocketRequest<REQUEST_USER_LOGIN>;
using RequestRegister = SocketRequest<REQUEST_USER_REGISER>;
using RequestUploadImage = SocketRequest<REQUEST_UPLOAD_IMAGE>;

/// The one request whose record is not its model: the model is a seat action, sent in its table form.
class RequestAction : public RequestBase {
 public:
  static constexpr std::string_view kDefaultName = REQUEST_SEAT_ACTION;

  /// Any record with a toTable() that gives its table form.
  template <class Record>
  explicit RequestAction(Record action, Callback callback = {}, std::optional<std::string> name = std::nullopt)
      : RequestBase(Json{}, std::move(callback), name.value_or(std::string(kDefaultName))),
        toTable_([action = std::move(action)] { return action.toTable(); }) {}

  Json model2RequestData(const Json& /*model*/) const override { return toTable_(); }

 private:
  std::function<Json()> toTable_;
};

}  // namespace lumora
