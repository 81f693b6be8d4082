// Turns a line of the native side into its event.
#pragma once

#include "common/NativeCallback.h"

namespace lumora {

/// A line with an unknown key is ignored.
void routeCallback(const CallbackLine& line);

}  // namespace lumora
