// A subscription to one push of the game server: it hears the push on the bus, makes its model and calls back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/network/socket/SocketEvents.h"
#include "base/Json.h"
#include "base/Owner.h"

namespace lumora {

/// Listens from construction until clearEventListener() or its end. Several may listen for one push name.
class PublishBase : public Owner {
 public:
  using Callback = std::function<void(PublishBase& subscription)>;

  PublishBase(Callback callback, std::string name);
  virtual ~PublishBase();

  /// Makes the model of a push and, when there is a callback, keeps it and calls back.
  virtual void handleResponse(const SocketPush& push);
  /// The record as it came, unless a subclass makes something else of it.
  virtual Json responseData2Model(const Json& data) const { return data; }

  const std::string& getName() const { return name_; }
  const Callback& getCallback() const { return callback_; }
  /// The model of the last push; null before the first, and always without a callback.
  const Json& getResponseModel() const { return responseModel_; }
  void clearEventListener();

 protected:
  /// What every subscription does with a push, also when a subclass hands it on later.
  void receive(const SocketPush& push);

 private:
  std::string name_;
  Callback callback_;
  Json responseModel_;
};

}  // namespace lumora
