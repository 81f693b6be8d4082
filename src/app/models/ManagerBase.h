// The base of every feature's manager. It ties the manager to the change of day and to lost connections.
#pragma once

#include <memory>
#include <vector>

#include "app/network/socket/SocketEvents.h"
#include "app/network/socket/publish/PublishBase.h"
#include "base/Event.h"
#include "base/Owner.h"

namespace lumora {

struct HttpRequestFail {
  int code = 0;
  /// The player server has turned the session down.
  bool needDisconnect = false;
};

inline constexpr Event<HttpRequestFail> EVENT_HTTP_REQUEST_FAIL{"didHttpRequestFail"};

/// Made by the registry (Managers.h). An override calls the base's version where it wants that work too.
class ManagerBase : public Owner {
 public:
  virtual ~ManagerBase() = default;

  /// Called once, right after construction.
  virtual void init() { initEventListener(); }
  virtual void clear() {
    clearEventListener();
    clearPublishListener();
  }

  virtual void initEventListener();
  virtual void clearEventListener();
  /// Where a manager reads its tables; its own init() calls it.
  virtual void initConfig() {}
  /// Where a manager with server pushes subscribes them, into publisherArr_. Run again, it first drops the old ones.
  virtual void initPublishListener() {}
  /// Drops every push subscription.
  void clearPublishListener();

  virtual void didChangeDay() {}
  virtual void didDisconnectedSocket() {}
  virtual void didDisconnectedHttp() {}

 protected:
  /// The push subscriptions; they end with the manager.
  std::vector<std::unique_ptr<PublishBase>> publisherArr_;
};

}  // namespace lumora
