/*
 * Turns a new day and lost connections into virtual calls, so that a subclass reacts by overriding
 * a method. A closed socket and a failed connect share one handler.
 */
#include "app/models/ManagerBase.h"

#include "app/configs/Events.h"
#include "app/utils/MsgManager.h"

namespace lumora {

void ManagerBase::initEventListener() {
  const auto handleChangeDay = [this] { didChangeDay(); };
  const auto handleSocketLoss = [this] { didDisconnectedSocket(); };
  const auto handleHttpRequestFail = [this](const HttpRequestFail& failure) {
    // Other failed requests are passed over; the connection counts as lost only when the failure
    // says so.
    if (failure.needDisconnect) didDisconnectedHttp();
  };
  regMsg(this, handleChangeDay, EVENT_CHANGE_DAY);
  regMsg(this, handleSocketLoss, EVENT_SOCKET_CLOSE);
  regMsg(this, handleSocketLoss, EVENT_SOCKET_CONNECT_FAIL);
  regMsg(this, handleHttpRequestFail, EVENT_HTTP_REQUEST_FAIL);
}

void ManagerBase::clearEventListener() { unregAllMsg(this); }

void ManagerBase::clearPublishListener() {
  // Each publisher gives up its subscriptions before the array lets go of it, and the emptied
  // array can be filled again.
  for (const auto& publisher : publisherArr_) publisher->clearEventListener();
  publisherArr_.clear();
}

}  // namespace lumora
