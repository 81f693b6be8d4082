/*
 * Marks the shared state that handles consult once their owner retires or is destroyed.
 */
#include "base/Owner.h"

#include <stdexcept>

namespace lumora {

Owner::~Owner() {
  if (lifetime_.state_) *lifetime_.state_ = Lifetime::State::kDestroyed;
}

void Owner::startLifetime() const { lifetime_.state_ = std::make_shared<Lifetime::State>(Lifetime::State::kActive); }

// Going through lifetime() creates the state if no handle has yet, so isRetired() is true
// afterwards either way.
void Owner::retire() { *lifetime().state_ = Lifetime::State::kRetired; }

void throwDeadHandle() { throw std::logic_error("use of an empty handle, or of an object that has been destroyed"); }

}  // namespace lumora
