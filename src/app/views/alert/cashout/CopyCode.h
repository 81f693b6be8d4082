// Hands a code to the player by the clipboard.
#pragma once

#include <string>

#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"

namespace lumora {

/// A toast tells whether it has worked.
inline void copyCode(const std::string& code) {
  showToast(gAppMiddleMgr->device_copyString(code) ? ToastId::kCopySuccess : ToastId::kCopyFail);
}

}  // namespace lumora
