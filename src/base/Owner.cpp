#include "base/Owner.h"

#include <stdexcept>

namespace lumora {

Owner::~Owner() {
  if (lifetime_.state_) *lifetime_.state_ = Lifetime::State::kDestroyed;
}

const Lifetime& Owner::lifetime() const {
  if (!lifetime_.state_) lifetime_.state_ = std::make_shared<Lifetime::State>(Lifetime::State::kActive);
  return lifetime_;
}

void Owner::retire() { *lifetime().state_ = Lifetime::State::kRetired; }

void throwDeadHandle() { throw std::logic_error("use of an empty handle, or of an object that has been destroyed"); }

}  // namespace lumora
