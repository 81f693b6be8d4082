// The game's event bus, on which models and views announce what has happened.
#pragma once

#include "base/Service.h"
#include "common/EventBus.h"

namespace lumora {

class MsgManager : public EventBus, public Service<MsgManager> {
 public:
  MsgManager();
};

/// The handler takes the payload or nothing. It replaces the target's earlier listener of this event, and ends with
/// the target.
template <class Payload, class Handler>
void regMsg(const Owner* target, Handler handler, Event<Payload> event) {
  MsgManager::current().listen(target, std::move(handler), event);
}

template <class Payload>
void unregMsg(const Owner* target, Event<Payload> event) {
  MsgManager::current().remove(target, event.name);
}

/// Also safe while the run is being torn down.
void unregAllMsg(const Owner* target);

/// Every listener has been called when this returns.
template <class Payload>
void sendMsg(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
  MsgManager::current().send(event, payload);
}

}  // namespace lumora
