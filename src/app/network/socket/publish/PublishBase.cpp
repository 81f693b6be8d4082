/*
 * Turns a push heard on the message bus into a callback: the handler registered at construction
 * calls handleResponse, which passes the push to receive.
 */
#include "app/network/socket/publish/PublishBase.h"

#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"

namespace lumora {

PublishBase::PublishBase(Callback callback, std::string name) : name_(std::move(name)), callback_(std::move(callback)) {
  regMsg(
      this, [this](const SocketPush& push) { handleResponse(push); }, socketPushEvent(name_));
}

// The registered handler captures `this`, so it must be removed before the object is gone.
PublishBase::~PublishBase() { unregAllMsg(this); }

void PublishBase::handleResponse(const SocketPush& push) {
  printInfo("PublishBase:handleResponse");
  receive(push);
}

void PublishBase::receive(const SocketPush& push) {
  Json model = responseData2Model(push.data);
  if (!callback_) return;
  // Stored first, because the callback reads the model through getResponseModel().
  responseModel_ = std::move(model);
  callback_(*this);
}

void PublishBase::clearEventListener() { unregAllMsg(this); }

}  // namespace lumora
