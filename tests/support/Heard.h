// Collects the payloads of one event.
#pragma once

#include <vector>

#include "app/utils/MsgManager.h"

namespace lumora {

template <class Payload>
struct Heard : std::vector<Payload> {
  explicit Heard(Event<Payload> event, EventBus& bus = MsgManager::current()) {
    const auto note = [this](const Payload& payload) { this->push_back(payload); };
    bus.listen(&owner, note, event);
  }

  Owner owner;
};

}  // namespace lumora
