// The base of a set of handlers that a controller carries for the dialogs and views that it is the delegate of. The
// controller derives from each set that it attaches, so a dialog finds the handlers by asking its controller.
#pragma once

namespace lumora {

class ControllerBase;

class Protocal {
 protected:
  explicit Protocal(ControllerBase& target) : target_(target) {}
  ~Protocal() = default;

  /// The controller that carries these handlers.
  ControllerBase& target_;
};

}  // namespace lumora
