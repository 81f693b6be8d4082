// The way from a withdrawal that has passed its checks to the submit dialog, by the platform's cash-out information.
#pragma once

#include <functional>

#include "app/views/alert/cashout/BrelCashoutAlertLayer.h"
#include "base/Owner.h"

namespace lumora {

/// A member of the dialog that cashes out. It listens only while it waits: the information also arrives unasked.
class PlatformGate : public Owner {
 public:
  /// Opens the submit dialog, after fetching the information when that has not been done, and then calls `didOpen`. An
  /// answer that comes after the loading overlay has timed out still opens it for this very withdrawal.
  void pass(const Withdrawal& withdrawal, std::function<void()> didOpen);
};

}  // namespace lumora
