/*
 * Keeps a list of shared listener records for each event name and calls them from a copy of that
 * list. Removal marks a record as well as erasing it, so a dispatch under way skips it in its
 * copy.
 */
#include "common/EventBus.h"

#include <fmt/format.h>

#include "base/Runtime.h"

namespace lumora {

struct EventBus::Listener {
  const Owner* target;
  Lifetime lifetime;
  const std::type_info& type;
  std::function<void(const void*)> handler;
  bool removed = false;
};

void EventBus::add(const Owner& target, std::string_view name, const std::type_info& type,
                   std::function<void(const void*)> handler) {
  Listeners& listeners = listeners_[std::string(name)];
  // Done before the new record is added, so a target that listens again moves to the end of the
  // order.
  removeFrom(listeners, &target);
  listeners.push_back(std::make_shared<Listener>(Listener{&target, target.lifetime(), type, std::move(handler)}));
}

void EventBus::remove(const Owner* target, std::string_view name) {
  if (const auto found = listeners_.find(name); found != listeners_.end()) removeFrom(found->second, target);
}

void EventBus::removeAll(const Owner* target) {
  for (auto& [name, listeners] : listeners_) removeFrom(listeners, target);
  std::erase_if(listeners_, [](const auto& entry) { return entry.second.empty(); });
}

// Also sweeps out the listeners of targets that have gone.
void EventBus::removeFrom(Listeners& listeners, const Owner* target) {
  std::erase_if(listeners, [target](const auto& listener) {
    return listener->removed = listener->target == target || !listener->lifetime.active();
  });
}

void EventBus::dispatch(std::string_view name, const std::type_info& type, const void* payload) {
  const auto found = listeners_.find(name);
  if (found == listeners_.end()) return;

  // A handler may change the list or erase its map entry, which would break a loop over the
  // original.
  for (const auto& listener : Listeners(found->second)) {
    if (listener->removed || !listener->lifetime.active()) continue;
    // The handler casts the untyped payload to the type it was registered with, so a mismatch must
    // not reach it.
    if (listener->type != type) {
      runtime().errors.report(fmt::format("the event {} is declared with two payload types", name));
      continue;
    }
    runtime().errors.guard([&] { listener->handler(payload); });
  }
}

}  // namespace lumora
