// One server call, from the moment a model asks for it until its reply has been handled.
#pragma once

#include <functional>
#include <string>

#include "app/network/NetCode.h"
#include "base/Json.h"
#include "common/Envelope.h"

namespace lumora {

/// Whether the player is told that a reply was lost. A call that the game makes of its own accord, or behind a failure
/// that has been told already, keeps quiet: one thing the player did is worth one toast.
enum class LostReply { kTold, kQuiet };

class RequestBase {
 public:
  using Callback = std::function<void(const RequestBase&)>;

  RequestBase(Json requestModel, Callback callback, std::string name, LostReply lostReply = LostReply::kTold);
  virtual ~RequestBase() = default;
  RequestBase(const RequestBase&) = default;
  RequestBase& operator=(const RequestBase&) = default;
  RequestBase(RequestBase&&) noexcept = default;
  RequestBase& operator=(RequestBase&&) noexcept = default;

  /// The server method.
  const std::string& getName() const { return name_; }
  const Json& getRequestModel() const { return requestModel_; }
  const Callback& getCallback() const { return callback_; }

  /// 0 until answered; then 200 for success, 300 for a transport failure, 2 for an expired session, or the method's
  /// own failure code.
  int getCode() const { return code_; }
  bool ok() const { return code_ == NetCode::OK; }
  /// The reply's data; null when it had none.
  const Json& getResponseModel() const { return responseModel_; }

  /// Sets the game's clock by the reply, calls the callback, and then toasts or reports a failure. A model that
  /// answers a call without any server hands in a reply of its own.
  void handleResponse(const Reply& reply);
  /// A socket response is the message's response record, whose `code` is the result (200 when it has none). A
  /// message without a response record is answered with null.
  void handleSocketResponse(const Json& record);

  /// The record that the socket sends: the request model, unless a subclass turns it into something else. Null
  /// means there is nothing to send.
  Json getRequestData() const { return model2RequestData(requestModel_); }
  virtual Json model2RequestData(const Json& model) const { return model; }
  virtual Json responseData2Model(const Json& data) const { return data; }

 private:
  void reportFailure() const;

  std::string name_;
  Json requestModel_;
  Callback callback_;
  LostReply lostReply_;
  int code_ = 0;
  Json responseModel_;
};

}  // namespace lumora
