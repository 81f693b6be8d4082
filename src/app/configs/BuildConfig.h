// Addresses that differ from build to build. The release flag, which also governs all debug output, is in Runtime.
#pragma once

#include <string>

#include "base/Settings.h"

namespace lumora {

inline std::string ServiceAgreementUrl(const Settings& settings) {
  return settings.text("agreementHost") + "/pub/prd/m66a.html?t=1608282219235";
}

inline std::string SecretAgreementUrl(const Settings& settings) {
  return settings.text("agreementHost") + "/pub/prd/m66b.html?t=1608282353263";
}

}  // namespace lumora
