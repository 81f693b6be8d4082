#include "engine/input/Accelerometer.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace lumora {

void Accelerometer::addListener(const Node& owner, Listener listener) {
  removeListener(owner);
  listeners_.push_back({Weak<const Node>(&owner), std::move(listener)});
}

void Accelerometer::removeListener(const Node& owner) {
  std::erase_if(listeners_, [&](const Entry& entry) { return !entry.owner || entry.owner.get() == &owner; });
}

void Accelerometer::accelerate(const Acceleration& reading) {
  std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner; });
  // A listener may change the list; the readers of this reading are those of the moment it came.
  const std::vector<Entry> readers = listeners_;
  for (const Entry& entry : readers) {
    if (!enabled_) return;
    if (entry.owner && entry.listener) entry.listener(reading);
  }
}

}  // namespace lumora
