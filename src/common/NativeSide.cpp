/*
 * Asks the current NativeSide for the platform and derives from it the phone test and the platform
 * text for requests.
 */
#include "common/NativeSide.h"

namespace lumora {

Platform currentPlatform() {
  const NativeSide* native = NativeSide::currentOrNull();
  return native ? native->platform() : Platform::kLinux;
}

bool isPhone() { return currentPlatform() == Platform::kAndroid || currentPlatform() == Platform::kIos; }

std::string getOSPlatformType() {
  return currentPlatform() == Platform::kAndroid || currentPlatform() == Platform::kWindows ? "1" : "2";
}

}  // namespace lumora
