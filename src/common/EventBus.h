// Announces events by name to whoever listens. The launcher and the game each have one bus.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "base/Owner.h"

namespace lumora {

/// Dispatch is synchronous and re-entrant: a listener may send, listen and remove. Listeners are called in the order
/// in which they came; one added during a dispatch is not called by it, and one that throws does not stop the others.
class EventBus {
 public:
  /// The handler takes the payload or nothing. It replaces the target's earlier listener of this event, and ends
  /// with the target.
  template <class Payload, class Handler>
  void listen(const Owner* target, Handler handler, Event<Payload> event) {
    add(*target, event.name, typeid(Payload), [handler = std::move(handler)](const void* payload) mutable {
      if constexpr (std::is_invocable_v<Handler&, const Payload&>) {
        handler(*static_cast<const Payload*>(payload));
      } else {
        handler();
      }
    });
  }

  template <class Payload>
  void send(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
    dispatch(event.name, typeid(Payload), &payload);
  }

  void remove(const Owner* target, std::string_view name);
  void removeAll(const Owner* target);

 private:
  struct Listener;
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  void add(const Owner& target, std::string_view name, const std::type_info& type,
           std::function<void(const void*)> handler);
  void dispatch(std::string_view name, const std::type_info& type, const void* payload);
  static void removeFrom(Listeners& listeners, const Owner* target);

  std::map<std::string, Listeners, std::less<>> listeners_;
};

}  // namespace lumora
