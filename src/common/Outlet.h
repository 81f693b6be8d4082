// The place where a higher layer plugs its implementation of an interface into a lower one.
#pragma once

#include "base/Owner.h"

namespace lumora {

/// While nothing is plugged in, and after the plugged owner has gone, the interface's own default bodies answer.
template <class Interface>
class Outlet {
 public:
  void plug(Interface* implementation, const Owner& owner) { plugged_ = Weak<Interface>(implementation, owner); }

  Interface* operator->() { return plugged_ ? plugged_.get() : &unplugged_; }

 private:
  Weak<Interface> plugged_;
  Interface unplugged_;
};

}  // namespace lumora
